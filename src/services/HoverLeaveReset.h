#pragma once

#include "platform/ControlArray.h"
#include "platform/ImageControl.h"
#include "services/HoverState.h"
#include "services/LeaveReset.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>

class QWidget;

// Pictures raise no event when the mouse leaves them, so a face is put back when the mouse next moves
// over the frame, page box or text box around it: the caption button hovered last gets its normal
// face, the one pressed last its pressed-and-left face, and the arrow picture hovered last its normal
// face. Which arrays a container restores is fixed by its name ("Frame1(10)", "Picture1(44)",
// "Text3"); the hover state holds bare indexes.
//
// Also every face of the arrow pictures (Image1 7 and 10 to 23, Image2, Image8 0 to 7) and of the
// diary format bar's tools (Image1 0 to 6) and font-size buttons (Image1 8 and 9). None of this
// changes the cursor.
class HoverLeaveReset : public QObject {
public:
    HoverLeaveReset(HoverState& hover, ControlArray<ImageControl>& Image5, ControlArray<ImageControl>& Image6,
                    ControlArray<ImageControl>& Image7, ControlArray<ImageControl>& Image1,
                    ControlArray<ImageControl>& Image2, ControlArray<ImageControl>& Image8);

    // Puts a picture into its array and wires its mouse to the array's handlers. The date buttons of
    // Image8 come through their own registration, which gives them their click and their box as well.
    void AddImage1(ImageControl* picture);
    void AddImage2(ImageControl* picture);
    // Makes the mouse moves over the container's bare background run its reset. The reset is also
    // found by the container's name, for the handlers below. A scroll area's moves are its viewport's.
    void AddContainer(QWidget* container, const LeaveReset& reset);
    // What a press on any Image1 picture does to pictures that are no arrows: the diary bar's owner
    // sets its tools' faces with it, as a picker pressed on another page unselects them too.
    void OnImage1Press(std::function<void(int)> pressed);

    // The reset of the container of that name; a name no container was added with changes nothing.
    void ResetHoverOver(const QString& containerName);
    void ResetHoverOverFrame(int i);         // Frame1(i)
    void ResetHoverOverSettingsFrame(int i); // Frame9(i)
    void ResetHoverOverDiaryFrame();         // Frame48(0), whatever index it raises
    void ResetHoverOverScheduleFrame();      // Frame51
    void ResetHoverOverDiaryText();          // Text3
    void ResetHoverOverPageBox(int i);       // Picture1(i)

    void PressToolImage(int i);
    void HoverToolImage(int i);
    void ReleaseToolImage(int i);
    void PressMemberReportPicker(int i);
    void HoverMemberReportPicker(int i);
    void PressDateButton(int i);
    void HoverDateButton(int i);
    void ReleaseDateButton(int i);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Reset(const LeaveReset& reset);
    void RestoreButtonFaces(ControlArray<ImageControl>& buttons, bool pressedNeedsHoveredIndex);
    void RestoreArrowFace(ControlArray<ImageControl>& arrows);
    void hoverArrow(ControlArray<ImageControl>& arrows, int i);

    HoverState& hover_;
    ControlArray<ImageControl>& Image5_;
    ControlArray<ImageControl>& Image6_;
    ControlArray<ImageControl>& Image7_;
    ControlArray<ImageControl>& Image1_;
    ControlArray<ImageControl>& Image2_;
    ControlArray<ImageControl>& Image8_;
    std::function<void(int)> image1Pressed_;
    std::map<QString, LeaveReset> declared_;
    // Containers that are no picture box, by the widget that receives their moves.
    std::map<QObject*, LeaveReset> watched_;
};
