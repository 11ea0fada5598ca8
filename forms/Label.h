#pragma once
// A label: a caption drawn on its own background (BackStyle 1, the default)
// or straight on what lies below (BackStyle 0).  A transparent label without
// caption is a hot spot: it draws nothing and still takes the mouse and
// shows its pointer.  The caption always wraps at the label's width; with
// AutoSize the label fits its caption's own lines.  "&" underlines the next
// character.
// Setting a different caption raises Change.
#include "forms/Control.h"

class QPainter;

namespace forms {

enum AlignmentConstants { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };
// Qt's horizontal alignment for each of them (labels and text boxes).
inline constexpr Qt::Alignment kQtAlignment[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
enum BackStyleConstants { vbTransparent = 0, vbOpaque = 1 };

class Label : public Control {
public:
    explicit Label(Container *parent);

    const QString &Caption() const { return caption_; }
    void setCaption(const QString &c);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    int Alignment() const { return alignment_; }
    void setAlignment(int a);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int s);

    ClickRule clickRule() const override { return ClickRule::LeftButton; }

    // For the widget's painting.
    int textFlags() const;
    int borderPixels() const { return borderStyle_ ? 1 : 0; }

protected:
    void fontChanged() override { fit(); }

private:
    void paint(QPainter &p);
    QString shownText() const;
    void fit();
    void changed();

    QString caption_;
    bool autoSize_ = false;
    int alignment_ = vbLeftJustify, borderStyle_ = 0, backStyle_ = vbOpaque;
};

} // namespace forms
