#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <vector>

class ChartCanvas;
struct ScaleUnit;

// What a flag reads for an amount: the yuan sign before its digits in every unit, after the minus of
// an amount below 0. As written, in whole yuan ("￥2834773", "-￥50", "￥0"); in a larger unit, with
// the decimals given less the zeros they end in ("￥28155.9万", "-￥3万"). An amount that can't be
// counted reads as the pages write it.
QString FlagAmountText(double value, const ScaleUnit* unit = nullptr, int decimals = 0);

// A bar's value flag as its chart places it, in the box's user units: the slot of its bar (counting
// from 0), where its stick stands and how high its bar reaches, how wide its sign is drawn for a short
// amount, and the stretch of the x axis its sign may widen into, from anchor - leftReach to
// anchor + rightReach, its share of the slots, so that no two signs meet. Its amount is the value as
// the chart's style writes it.
struct ValueFlagSpot {
    int slot;
    double stickX;
    double barTop;
    double signWidth;
    double anchor;
    double leftReach;
    double rightReach;
    double value;
    QString amount;
};

// A flag as it is drawn: its sign's corners and the text on it, in user units; none for a bar whose
// flag is left out.
struct ValueFlag {
    bool shown = false;
    QPointF signCorner;
    QPointF signOpposite;
    QPointF textTopLeft;
    QString text;
};

struct ValueFlags {
    QFont font;
    std::vector<ValueFlag> flags;
};

// The stretch of the x axis between a chart's walls, in user units, which no sign may reach into.
struct FlagStretch {
    double left;
    double right;
};

// Fits the flags of one chart whose sticks end w/2 above their bars and whose signs are signHeight
// high: one font for all, the largest from the box's size down to 7 points at which every amount fits
// its sign widened as far as its room; where they don't at 7 points, an amount that still doesn't
// fit is written in 万, 亿, 万亿 or 亿亿, or else in the power of ten of its own leading digit, with as
// many decimals as fit, as a scale too wide for its labels is, as long as it reads within 5% of itself;
// where even that doesn't fit, only the flags of every second (third, …) slot are drawn, evenly from
// the first, each with the room of as many slots, and always those of the slots of the largest and the
// smallest bar and of a bar whose value can't be counted (ChooseEvenly); a slot whose bars all stand
// for 0 gives way first, so that no bar that holds an amount loses its flag to a "￥0". Where not even those
// fit, only the flags of those bars are drawn, each with the room of the stretch up to half way to the next,
// and only an amount too long for that room in every unit keeps its leading characters before "…". A sign
// grows to hold its text, which stands clear of its outline, and keeps inside its room, so that no two signs
// meet.
ValueFlags FitValueFlags(const ChartCanvas& box, const std::vector<ValueFlagSpot>& spots, double w,
                         double signHeight, const FlagStretch& stretch);

// The flags from the last to the first: every stick from w/8 to w/2 above its bar, then every yellow
// sign outlined in black with its amount, so that no stick runs over a sign that stands beside its own.
void DrawValueFlags(ChartCanvas& box, const std::vector<ValueFlagSpot>& spots, const ValueFlags& flags,
                    double w);
