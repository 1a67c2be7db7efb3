#pragma once

#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "platform/ImageControl.h"

#include <QRect>
#include <QString>

class SharedForm;
class QWidget;

// One 增加, 删除 or 保存 over an editable grid of the category, account and borrowing pages: the picture
// Image6(index) with the caption Label24(captionIndex) laid on it, both with their faces working and
// the caption put into the page's Label24. Where their clicks go is the caller's affair.
struct GridCommandButton {
    ImageControl* picture;
    CaptionLabel* caption;
};

// The picture families a caption button may belong to, each with its own command dispatch.
enum class CaptionButtonFamily {
    Bookkeeping,              // Image5
    CategoryAccountBorrowing, // Image6
};

// A caption button of either family, its caption a member of Label24 with its faces working; the caption
// is not put into any array. Places in twips within the container.
GridCommandButton BuildCaptionButton(SharedForm& form, CaptionButtonFamily family, QWidget* container,
                                     int index, int captionIndex, const QString& text,
                                     const QRect& picturePlace, const QRect& captionPlace);

// Places in twips within the container.
GridCommandButton BuildGridCommandButton(SharedForm& form, ControlArray<CaptionLabel>& Label24,
                                         QWidget* container, int index, int captionIndex, const QString& text,
                                         const QRect& picturePlace, const QRect& captionPlace);
