#pragma once
// A single-selection list, unsorted.  Click is raised whenever ListIndex is
// set in code (inside the setter, also to the index it already has) and
// whenever the user's mouse or keys change the selection.  An index outside
// -1 .. ListCount-1 is an invalid property value.
#include "forms/Control.h"

class QListWidget;

namespace forms {

class ListBox : public Control {
public:
    explicit ListBox(Container *parent);

    void AddItem(const QString &item, int index = -1);
    void Clear();
    QString List(int index) const;
    int ListCount() const;
    int ListIndex() const;
    void setListIndex(int index);
    QString Text() const;  // the selected entry, empty when none

    ClickRule clickRule() const override { return ClickRule::None; }

protected:
    void coloursChanged() override;

private:
    QListWidget *list() const;
    void userSelected();

    bool settingFromCode_ = false;
};

} // namespace forms
