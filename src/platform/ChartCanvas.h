#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointF>
#include <QTransform>
#include <QWidget>
#include <cmath>
#include <optional>
#include <vector>

class QPainter;

// A picture box that charts draw on. What is drawn stays until Cls, in the coordinates of a user
// scale (y grows upward when top > bottom); without a scale the units are twips from the top left.
// Every drawing is also kept as a record, so a chart can be checked without comparing pixels.
class ChartCanvas : public QWidget {
public:
    struct Drawn {
        enum class Kind { Line, Box, FilledBox, Text, Circle };
        Kind kind;
        QPointF from; // user coordinates; the top-left corner of a text, the centre of a circle
        QPointF to;   // the second corner of a line or box; the point of a circle right of its centre
        QColor colour;
        bool dotted = false;
        QString text;
        QFont font;    // the font a text was printed in
        int width = 1; // the pen width in pixels of a line or box
    };

    explicit ChartCanvas(QWidget* parent = nullptr);

    void setBackgroundColour(const QColor& colour);
    QColor backgroundColour() const { return background_; }
    QColor foregroundColour() const { return foreground_; }

    void Cls();
    void Scale(double left, double top, double right, double bottom);
    // The pen width in pixels for the lines and boxes drawn from now on.
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    int drawWidth() const { return drawWidth_; }
    // The size in points of the box's font, which later texts are printed in.
    void setFontSize(double points);
    // The font the box was given by its window, which the sizes charts set for their texts leave
    // alone: what a chart prints at one size whatever the box's last drawing left starts from it.
    const QFont& ownFont() const { return ownFont_; }
    QPointF CurrentPoint() const { return current_; }

    // A line in the given colour, or in the foreground colour; its end becomes the current point.
    void Line(QPointF from, QPointF to, std::optional<QColor> colour = std::nullopt, bool dotted = false);
    void LineBy(QPointF from, QPointF offset, std::optional<QColor> colour = std::nullopt,
                bool dotted = false);
    // From the current point by an offset.
    void LineOnBy(QPointF offset, std::optional<QColor> colour = std::nullopt, bool dotted = false);
    void Box(QPointF corner, QPointF opposite, QColor colour, bool filled);
    // A circle outline whose radius is measured along the x axis, so that it stays round on the screen
    // whatever the scale; the centre becomes the current point.
    void Circle(QPointF centre, double radius, std::optional<QColor> colour = std::nullopt);
    // Text with its top-left corner at the point, always upright on the screen, in the box's font
    // unless given one.
    void Print(QPointF topLeft, const QString& text, std::optional<QFont> font = std::nullopt);
    // A number is written with a blank in front of it, in the place of a sign, in plain decimals with
    // every digit it holds down to the cent.
    static QString NumberText(double number);

    const std::vector<Drawn>& drawn() const { return drawn_; }
    // How far under its top a text's baseline stands. The fonts the windows name print a text in a
    // cell whose top is the top of the em square, 0.88 em over the baseline; the CJK stand-ins
    // installed here keep a quarter em more room above their glyphs, which would push a chart's
    // labels and names down out of the places their chart gives them.
    static double TextAscent(const QFont& font);
    // Where a text printed with its top-left corner at `topLeft` (pixels) colours the box: across its
    // advance, and over the rows of pixels its glyphs colour, which stand on the baseline rounded to
    // a whole row. At small sizes the CJK fonts' strokes rise above the top TextAscent measures from,
    // so a text placed by that top alone could still touch a line over it.
    QRectF inkOf(const QFont& font, const QString& text, QPointF topLeft) const;
    // The pixels the glyphs of a text printed with its top-left corner at `topLeft` (pixels) colour, as
    // the box paints them: where a reader sees the text, without the blank before a number or the
    // bearings inkOf runs across. Empty for a text of blanks. A text moved by whole pixels colours the
    // same pixels moved by as much; one moved by a fraction may colour others.
    QRectF glyphsOf(const QFont& font, const QString& text, QPointF topLeft) const;
    // How far past a whole pixel to give the corner of a text meant to start on it. The painter reads a
    // place in 64ths of a pixel, cut toward zero: a corner a hair short of its pixel, as a place back
    // from user units can be, would paint the glyphs a column or a row early.
    static constexpr double PastPixelEdge = 1.0 / 128;
    // The pixels an item of the record colours: a line's or an outline's strokes on the whole rows or
    // columns the box paints them on (a slanting line as a chain of small rectangles along it, each
    // round a piece of at most a pixel either way), a filled box, the square round a circle, a text's
    // strokes.
    std::vector<QRectF> paintedAreas(const Drawn& item) const;
    // The whole row or column of pixels a coordinate falls in as the box paints lines and boxes.
    static double PixelEdge(double coordinate) { return std::floor(coordinate + 0.5); }
    // How far a line of the widest pen the charts draw with (2 pixels) reaches either side of its
    // middle, and a filled box past its second corner.
    static constexpr double ThickPenReach = 1.0;
    // From the scale now in force to the box's pixels.
    QTransform toPixels() const;
    // The point of the scale now in force at a point of the box's pixels, worked out from the scale's
    // own corners: a transform of a scale of hundreds of trillions is too near singular to invert.
    QPointF toUser(QPointF pixels) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr double EmSquareAscent = 0.88;
    void paint(const Drawn& item, const QTransform& transform);
    static void paintText(QPainter& painter, const QFont& font, QPointF topLeft, const QString& text);
    // Keeps the drawing and puts it on the surface under the scale now in force.
    void record(const Drawn& item, QPointF newCurrent);
    void ensureSurface();

    QColor background_ = QColor(255, 255, 255);
    QColor foreground_ = QColor(0, 0, 0);
    std::optional<QRectF> scale_;
    QPointF current_;
    int drawWidth_ = 1;
    std::vector<Drawn> drawn_;
    // The transform in force when each record was drawn, to repaint after a resize.
    std::vector<QTransform> transforms_;
    QPixmap surface_;
    QFont ownFont_;
    bool settingSize_ = false;
};
