#pragma once
// The tips dialog of the examination: the answer cannot be seen during the
// examination; its second button, after a warning, turns the paper into
// practice and starts the demonstration of the current question.
#include "forms/Forms.h"

class FrmCZTS : public forms::Form {
public:
    FrmCZTS();

    // An etched frame of two rectangles, the texts over it.
    forms::Shape Shape1{this};
    forms::Shape Shape2{this};
    forms::Label Label3{this};
    forms::Label Label2{this};
    forms::CommandButton Command1{this, QStringLiteral("我先独立完成")};
    forms::CommandButton Command2{this, QStringLiteral("我想立即看答案")};

protected:
    void Form_Load() override;

private:
    void Form_Click();
    void Label2_Click();
    void Label3_Click();
    void Command1_Click();
    void Command2_Click();
    void wire() {
        forms::on(Click, this, &FrmCZTS::Form_Click);
        forms::on(Label2.Click, this, &FrmCZTS::Label2_Click);
        forms::on(Label3.Click, this, &FrmCZTS::Label3_Click);
        forms::on(Command1.Click, this, &FrmCZTS::Command1_Click);
        forms::on(Command2.Click, this, &FrmCZTS::Command2_Click);
    }
};

extern forms::FormRef<FrmCZTS> FrmCZTS_;
