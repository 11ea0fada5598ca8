#pragma once
// What every control has: place and size in twips (stored as set, shown at
// the nearest pixel), visibility, enabling, stacking, tooltip, mouse
// pointer, tag, font and colours, focus, and the events of EventSource.
// Labels, images, shapes and lines are "windowless": they always lie below
// the windowed controls (picture boxes, text boxes, buttons, lists, frames)
// of the same container, as on Windows.
#include "forms/Colors.h"
#include "forms/Events.h"
#include "forms/Picture.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace forms {

class Container;
class Form;

class Control : public EventSource {
public:
    explicit Control(Container *parent);
    ~Control() override;
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);   // a negative size is an invalid property value
    void setHeight(double v);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);

    bool Visible() const { return visible_; }
    void setVisible(bool on);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    // 0 brings the control to the front of its layer, 1 sends it to the back.
    void ZOrder(int position = 0);

    const QString &ToolTipText() const { return toolTip_; }
    void setToolTipText(const QString &t);
    int MousePointer() const { return pointer_; }
    void setMousePointer(int number);
    const Picture &MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const Picture &p);

    QString Tag;
    int Index = -1;  // its index in a control array, -1 outside one

    QString FontName() const;
    void setFontName(const QString &name);
    double FontSize() const;
    void setFontSize(double points);
    bool FontBold() const;
    void setFontBold(bool on);
    bool FontItalic() const;
    void setFontItalic(bool on);
    bool FontUnderline() const;
    void setFontUnderline(bool on);

    OleColor ForeColor() const { return fore_; }
    void setForeColor(OleColor c);
    OleColor BackColor() const { return back_; }
    void setBackColor(OleColor c);

    // Fails (error 5) when the control cannot take the focus: hidden,
    // disabled, or on a window that is not shown.
    void SetFocus();

    Container *container() const { return container_; }
    void setContainer(Container *c);
    Form *form() const;

    QWidget *widget() const override { return widget_; }
    EventSource *previewSource() const override;
    Form *keyWindow() const override { return form(); }

    // The container moved its client area (a border came or went).
    void applyGeometry();
    void forgetContainer() { container_ = nullptr; }

protected:
    // Subclass constructors hand over their widget, parented to the container.
    void attach(QWidget *w, bool windowless);
    QWidget *parentWidget() const;
    // Sizes a control to its content (AutoSize), in pixels.
    void setPixelSize(QSize px);
    virtual void coloursChanged();
    // What the control draws its own text with: ForeColor, or grey while
    // the control or its container is disabled.
    QColor textColour() const;
    virtual void fontChanged() {}

    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    OleColor fore_ = vbButtonText;
    OleColor back_ = vbButtonFace;

private:
    void applyPointer();
    void giveUpFocus();
    void changeFont(const std::function<void(QFont &)> &change);

    Container *container_;
    QPointer<QWidget> widget_;
    bool windowless_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    QString toolTip_;
    int pointer_ = 0;
    Picture mouseIcon_;
    struct AppliedPointer {
        int number;
        Picture icon;
    };
    std::optional<AppliedPointer> applied_; // what the widget shows now
};

} // namespace forms
