#pragma once
#include "core/updater/UpdaterSettings.h"
#include "forms/Forms.h"
#include "updater/PageLoader.h"

#include <cstdint>

// The updater's one window: the installed bank version, the version
// published for the module, and the download and later buttons when they
// differ.  It ends by itself when the versions match or the page is not a
// version.
class FrmFentor1 : public forms::Form {
public:
    forms::Label Label4{this};
    forms::Label Label3{this};
    forms::Label LblVer{this};
    forms::Label Label1{this};
    forms::Label Label2{this};
    forms::CommandButton Command1{this, QStringLiteral("确定")};
    forms::CommandButton Command2{this, QStringLiteral("马上下载新版本")};
    forms::CommandButton Command3{this, QStringLiteral("以后再说")};  // lies over Command1 when shown
    // Both run from the end of the load: a load that failed leaves no timer
    // to fetch a page for a module it never read.
    forms::Timer Timer1{this, 100, false};
    forms::Timer Timer2{this, 100, false};
    forms::Timer Timer3{this, 300, false};
    ket::updater::PageLoader WebBrowser1;

    FrmFentor1();

    // The status line's texts while the check runs.
    static const QString kChecking;
    static const QString kNotAVersion;

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;

private:
    void readInfo();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    std::int16_t ModuleNo = 0;
    QString ModuleName;
    QString ModuleTitle;
    QString BankPath;
    // Polls go on as long as a silent server keeps the window open: a 16-bit
    // count would overflow within an hour.
    int PollTicks = 0;
    std::int16_t CloseTicks = 0;
    ket::updater::UpdaterSettings settings_;
};

extern forms::FormRef<FrmFentor1> FrmFentor1_;
