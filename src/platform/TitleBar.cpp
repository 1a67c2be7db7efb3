#include "platform/TitleBar.h"

#include "platform/CaptionLabel.h"
#include "platform/ImageControl.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"

namespace {

// The close box's picture is 450 x 270 twips; it keeps 30 twips from the bar's top and right edges.
constexpr int CloseBoxWidth = 450;
constexpr int CloseBoxHeight = 270;
constexpr int CloseBoxMargin = 30;
constexpr int TitleLeft = 90;

} // namespace

TitleBar::TitleBar(QWidget* titled, int widthTwips) : PictureBox(0, titled) {
    setObjectName(QStringLiteral("TitleBar"));
    // Cut at the bar's width: the strip is drawn wider than any window that carries it.
    setDesignedFace(QPixmap(QStringLiteral(":/layout/title-bar.png")));
    PlaceInTwips(this, 0, 0, widthTwips, HeightTwips);

    const int closeBoxLeft = widthTwips - CloseBoxMargin - CloseBoxWidth;
    Title = new CaptionLabel(0, this);
    Title->setObjectName(QStringLiteral("Title"));
    Title->setFont(ProgramFont(QStringLiteral("宋体"), 9, true));
    Title->setWordWrap(false);
    Title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A press on the title drags the window like one beside it.
    Title->setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceInTwips(Title, TitleLeft, 0, closeBoxLeft - TitleLeft, HeightTwips);

    CloseBox = new ImageControl(0, this);
    CloseBox->setObjectName(QStringLiteral("CloseBox"));
    CloseBox->setDesignedFace(QPixmap(QStringLiteral(":/layout/close-box.png")));
    PlaceInTwips(CloseBox, closeBoxLeft, CloseBoxMargin, CloseBoxWidth, CloseBoxHeight);
    connect(CloseBox, &ImageControl::clicked, this, [this] { window()->close(); });

    connect(this, &PictureBox::mouseDown, this,
            [this](int, Qt::MouseButton, int x, int y) { drag_.begin(x, y); });
    connect(this, &PictureBox::mouseMove, this,
            [this](int, Qt::MouseButtons, int x, int y) { drag_.drag(window(), x, y); });
    connect(this, &PictureBox::mouseUp, this, [this] { drag_.end(); });
}
