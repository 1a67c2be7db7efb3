/*
 * Builds a frameless tool window with a one-pixel border, the title bar just inside the top-left
 * corner, and the client area straight under the bar. It then fixes the window's size around them.
 * Title changes are copied to the bar's label, and paintEvent draws the border.
 */
#include "platform/TitledWindow.h"

#include "platform/CaptionLabel.h"
#include "platform/TitleBar.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QPainter>

namespace {

// Border width in pixels, on every side.
constexpr int Border = 1;
// Darker than the bar's gold rule, so that a window over a light page stands apart from it.
const QColor BorderColour(0xB8, 0x86, 0x2B);

} // namespace

TitledWindow::TitledWindow(QWidget* owner, int clientWidthTwips, int clientHeightTwips, Qt::WindowFlags flags)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | flags) {
    titleBar_ = new TitleBar(this, clientWidthTwips);
    titleBar_->move(Border, Border);
    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    // A QRect's bottom is inclusive, so the client area starts one pixel below the bar. A bar of
    // 330 twips, or 22 px, placed at y 1 ends at 22, so the client area starts at 23.
    clientArea_->setGeometry(Border, titleBar_->geometry().bottom() + 1, PixelsFromTwips(clientWidthTwips),
                             PixelsFromTwips(clientHeightTwips));
    // The height is the client bottom plus one plus the lower border. A 100 px client area at y 23
    // ends at 122, which gives a height of 124.
    setFixedSize(clientArea_->width() + 2 * Border, clientArea_->geometry().bottom() + 1 + Border);
}

void TitledWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange) titleBar_->Title->setText(windowTitle());
}

void TitledWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(BorderColour);
    // With a one-pixel pen, drawRect covers one pixel more than the rectangle, so it is shrunk by
    // one to keep the right and bottom lines inside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
