// One step record through every decoder of its fields (action code, slots,
// branches, popup code, key slots, cursor slot, input style, tab templates,
// picture names, typing hints), and a text-table line through its readers.
#include "FuzzSupport.h"

#include "common/Gbk.h"
#include "fuzz/StepFields.h"

#include <cstdlib>

namespace {

// Only the overflow a guarded statement skips may leave a field reader.
void readField(const std::function<void()> &f) {
    try {
        f();
    } catch (const ket::RuntimeError &e) {
        if (e.code() != ket::RuntimeError::kOverflow) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    using namespace ket::scene;
    const std::vector<QByteArray> parts = ket::fuzz::parts(ket::fuzz::bytesOf(data, size), 3);
    const QString record = ket::fromGbk(parts[0]);
    try {
        readEveryField(StepRecord(record), readField);
    } catch (const FieldWalkBroken &) {
        std::abort();
    }
    // A tab template and a text-table line of their own.
    const QString templ = ket::fromGbk(parts[1]);
    const int shown = parts[2].isEmpty() ? 0 : static_cast<int>(static_cast<std::int8_t>(parts[2][0]));
    readField([&] {
        TabDialogLayout d = layOutTabDialog(templ, 1, 2, shown, {1, 1});
        doubleXXK(d.headers, d.tabCount, frontRowFor(shown), templ, 2, {1, 1});
        (void)tabPicture(templ, shown);
    });
    const QString line = ket::fromGbk(parts[2]);
    readField([&] {
        (void)lineText(line), (void)initialText(line), (void)acceptedAnswers(line), (void)wholeText(line);
        (void)typedText(line), (void)listItems(line), (void)isNoText(line);
    });
    return 0;
}
