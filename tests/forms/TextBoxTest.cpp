#include "forms/Form.h"
#include "forms/TextBox.h"
#include "testsupport/TestRig.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace forms;
namespace input = ket::testsupport::input;

namespace {

struct FrmLogon : Form {
    TextBox TxtSFZ{this};
    TextBox TxtNote{this, true};
    int changes = 0;
    FrmLogon() {
        // Digits and Backspace; "x"/"X" only as the 18th character.
        TxtSFZ.KeyPress = [this](int &KeyAscii) {
            const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
            const bool x = (KeyAscii == 'x' || KeyAscii == 'X') && TxtSFZ.Text().size() >= 17;
            if (!digit && !x && KeyAscii != 8) KeyAscii = 0;
        };
        TxtSFZ.Change = [this] { ++changes; };
        // Apart, so that each takes its own clicks.
        TxtSFZ.Move(0, 0, 3000, 300);
        TxtNote.Move(0, 450, 3000, 900);
    }
};


class KeyFilter : public ::testing::Test {
protected:
    KeyFilter() { f.Show(); }
    TestRig rig;
    FrmLogon f;
};

TEST_F(KeyFilter, TypedCharactersPassKeyPress) {
    input::click(*f.TxtSFZ.widget());
    input::type("12a3x");
    EXPECT_EQ(f.TxtSFZ.Text(), "123");
    input::key(Qt::Key_Backspace);
    EXPECT_EQ(f.TxtSFZ.Text(), "12");
    EXPECT_EQ(f.changes, 4);
}

TEST_F(KeyFilter, PasteGoesThroughKeyPressCharacterByCharacter) {
    f.TxtSFZ.setText("4401061985010100");  // 16 characters
    f.changes = 0;
    QApplication::clipboard()->setText("x5ax");
    input::click(*f.TxtSFZ.widget());
    input::key(Qt::Key_End);
    input::key(Qt::Key_Insert, Qt::ShiftModifier);  // no character of its own: a plain paste
    // The first x finds 16 characters and is refused; the second finds 17.
    EXPECT_EQ(f.TxtSFZ.Text(), "44010619850101005x");
    EXPECT_EQ(f.changes, 1);  // one change for the whole paste
}

TEST_F(KeyFilter, CancellingCtrlVCancelsThePaste) {
    QApplication::clipboard()->setText("123");
    input::click(*f.TxtSFZ.widget());
    input::key(Qt::Key_V, Qt::ControlModifier);  // KeyAscii 22, refused by the filter
    EXPECT_EQ(f.TxtSFZ.Text(), "");
    f.TxtNote.KeyPress = [](int &KeyAscii) { KeyAscii = QChar(KeyAscii).toUpper().unicode(); };
    input::click(*f.TxtNote.widget());
    input::key(Qt::Key_V, Qt::ControlModifier);  // 22 passes: paste, each character upper-cased
    EXPECT_EQ(f.TxtNote.Text(), "123");
    QApplication::clipboard()->setText("ab\ncd");
    input::key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.TxtNote.Text(), "123AB\r\nCD");
}

// A paste keeps its tabs and other control characters: "\tabc" is not the
// answer "abc".  A box of one line drops the line breaks, and nothing else.
TEST_F(KeyFilter, APasteKeepsItsControlCharacters) {
    f.TxtSFZ.KeyPress = nullptr;
    const struct { const char *pasted, *oneLine, *multiLine; } cases[] = {
        {"\tabc", "\tabc", "\tabc"},
        {"a\x01" "b\x1f", "a\x01" "b\x1f", "a\x01" "b\x1f"},
        {"ab\r\ncd\tx", "abcd\tx", "ab\r\ncd\tx"},
        {"a\nb\n", "ab", "a\r\nb\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted);
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        for (TextBox *box : {&f.TxtSFZ, &f.TxtNote}) {
            box->setText(QString());
            input::click(*box->widget());
            input::key(Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(f.TxtSFZ.Text(), QString::fromLatin1(c.oneLine));
        EXPECT_EQ(f.TxtNote.Text(), QString::fromLatin1(c.multiLine));
    }
}

TEST_F(KeyFilter, DropAndMenuPasteOnMultiLineBoxPassKeyPressToo) {
    std::vector<int> seen;
    f.TxtNote.KeyPress = [&](int &KeyAscii) {
        seen.push_back(KeyAscii);
        if (KeyAscii == '#') KeyAscii = 0;
    };
    QMimeData data;
    data.setText("a#b");
    // What Qt calls for paste by menu, drop and middle button alike.
    struct Open : QPlainTextEdit {
        using QPlainTextEdit::insertFromMimeData;
    };
    static_cast<Open *>(static_cast<QPlainTextEdit *>(f.TxtNote.widget()))->insertFromMimeData(&data);
    EXPECT_EQ(f.TxtNote.Text(), "ab");
    EXPECT_EQ(seen, (std::vector<int>{'a', '#', 'b'}));
}

TEST_F(KeyFilter, MaxLengthLimitsWhatTheUserEntersNotTheCode) {
    f.TxtSFZ.KeyPress = nullptr;
    f.TxtSFZ.setMaxLength(3);
    input::click(*f.TxtSFZ.widget());
    input::type("12345");
    EXPECT_EQ(f.TxtSFZ.Text(), "123");
    f.TxtSFZ.setText("123456");
    EXPECT_EQ(f.TxtSFZ.Text(), "123456");
}

TEST_F(KeyFilter, KeyEventsArriveInWindowsOrder) {
    std::vector<QString> log;
    f.TxtSFZ.KeyDown = [&](int &KeyCode, int Shift) { log.push_back(QStringLiteral("down %1 %2").arg(KeyCode).arg(Shift)); };
    f.TxtSFZ.KeyPress = [&](int &KeyAscii) { log.push_back(QStringLiteral("press %1").arg(KeyAscii)); };
    f.TxtSFZ.Change = [&] { log.push_back("change " + f.TxtSFZ.Text()); };
    f.TxtSFZ.KeyUp = [&](int &KeyCode, int) { log.push_back(QStringLiteral("up %1").arg(KeyCode)); };
    input::click(*f.TxtSFZ.widget());
    input::type("A");  // Shift held around the A
    EXPECT_EQ(log, (std::vector<QString>{"down 16 1", "down 65 1", "press 65", "change A", "up 65", "up 16"}));
}

} // namespace
