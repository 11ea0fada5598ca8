#pragma once
// An overlay of the shots tool, never part of the program: it outlines the hot spots of a
// scene window, each array in its own colour with the spot's number, so a
// picture of the window shows the spots in place.  On the practice desktop
// only the spots the examinee could click (shown, and taking the mouse at
// their centre); on the demonstration window, whose spots are the pointer's
// targets and take no clicks, every shown one.
#include "forms/Form.h"

#include <QColor>
#include <QPainter>
#include <QWidget>
#include <vector>

class SpotOutlines : public QWidget {
public:
    struct Spot {
        QWidget *widget;
        int number;
        QColor colour;
    };

    SpotOutlines(forms::Form &form, bool onlyClickable)
        : QWidget(form.widget()), top_(form.widget()), onlyClickable_(onlyClickable) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(top_->rect());
        raise();
        show();
    }

    template <class Array>
    void add(Array &spots, const QColor &colour) {
        for (auto &s : spots) spots_.push_back({s.widget(), s.Index, colour});
    }
    template <class Control>
    void addOne(Control &c, int number, const QColor &colour) {
        spots_.push_back({c.widget(), number, colour});
    }

    // A point the demonstration's pointer is aimed at, window pixels.
    void addAim(QPoint at) { aims_.push_back(at); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setPen(QPen(Qt::darkRed, 2));
        for (QPoint a : aims_) {
            p.drawLine(a - QPoint(8, 0), a + QPoint(8, 0));
            p.drawLine(a - QPoint(0, 8), a + QPoint(0, 8));
        }
        QFont f = p.font();
        f.setPixelSize(9);
        p.setFont(f);
        for (const Spot &s : spots_) {
            const QRect r = shownPart(s.widget);
            if (r.isEmpty()) continue;
            p.setPen(QPen(s.colour, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            if (s.number >= 0) p.drawText(r.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(s.number));
        }
    }

private:
    // What of the spot its containers let show, in the window's pixels.
    QRect shownPart(QWidget *w) const {
        if (!w || !w->isVisibleTo(top_)) return {};
        QRect r(w->mapTo(top_, QPoint(0, 0)), w->size());
        if (onlyClickable_ && top_->childAt(r.center()) != w) return {};
        for (QWidget *up = w->parentWidget(); up && up != top_; up = up->parentWidget())
            r &= QRect(up->mapTo(top_, QPoint(0, 0)), up->size());
        return r & top_->rect();
    }

    QWidget *top_;
    bool onlyClickable_;
    std::vector<Spot> spots_;
    std::vector<QPoint> aims_;
};
