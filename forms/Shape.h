#pragma once
// Shapes and lines: windowless drawings that take no mouse input.
// Shape: rectangle, square, oval, circle, rounded rectangle or square;
// border colour, width (pixels) and style (solid, dashes, dots...), fill
// style and colour, back style.  The border lies inside the bounds.
#include "forms/Control.h"

class QPainter;

namespace forms {

enum ShapeConstants { vbShapeRectangle = 0, vbShapeSquare = 1, vbShapeOval = 2, vbShapeCircle = 3,
                      vbShapeRoundedRectangle = 4, vbShapeRoundedSquare = 5 };
enum BorderStyleConstants { vbBSTransparent = 0, vbBSSolid = 1, vbBSDash = 2, vbBSDot = 3, vbBSDashDot = 4,
                            vbBSDashDotDot = 5, vbBSInsideSolid = 6 };
enum FillStyleConstants { vbFSSolid = 0, vbFSTransparent = 1 };

// Shared by shapes and lines: how a border is drawn.
class Outline {
public:
    OleColor BorderColor() const { return borderColor_; }
    void setBorderColor(OleColor c);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);

protected:
    virtual ~Outline() = default;
    virtual void outlineChanged() = 0;
    QPen pen() const;

    OleColor borderColor_ = vbWindowText;
    int borderWidth_ = 1;
    int borderStyle_ = vbBSSolid;
};

class Shape : public Control, public Outline {
public:
    explicit Shape(Container *parent);

    int shape() const { return shape_; }  // the Shape property
    void setShape(int shape);
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int s);
    OleColor FillColor() const { return fillColor_; }
    void setFillColor(OleColor c);
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int s);

private:
    void paint(QPainter &p);
    void outlineChanged() override;

    int shape_ = vbShapeRectangle;
    int fillStyle_ = vbFSTransparent;
    OleColor fillColor_ = vbBlack;
    int backStyle_ = 0;
};

// A line from (X1, Y1) to (X2, Y2), twips in its container.
class Line : public Control, public Outline {
public:
    explicit Line(Container *parent);

    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void setX1(double v);
    void setY1(double v);
    void setX2(double v);
    void setY2(double v);

private:
    void paint(QPainter &p);
    void outlineChanged() override;
    void place();

    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

} // namespace forms
