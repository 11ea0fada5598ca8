#pragma once
#include "forms/Forms.h"

// The about box: program and module title, version, program folder.  A
// click on the folder line opens the folder and puts a launcher of the
// program on the user's desktop.
class FrmAbout : public forms::Form {
public:
    forms::Image Image1{this};
    forms::ControlArray<forms::Label> Label1{forms::Elements{0, 3}, this};
    forms::ControlArray<forms::Line> Line1{forms::Elements{0, 6}, this};
    forms::CommandButton Command1{this, QStringLiteral("确定")};

    FrmAbout();

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    void Form_Click();
    void Label1_Click(int Index);
    void wire() {
        forms::on(Command1.Click, this, &FrmAbout::Command1_Click);
        forms::on(Click, this, &FrmAbout::Form_Click);
        for (forms::Label &l : Label1) forms::on(l.Click, l.Index, this, &FrmAbout::Label1_Click);
    }
};

extern forms::FormRef<FrmAbout> FrmAbout_;
