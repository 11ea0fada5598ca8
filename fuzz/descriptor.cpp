// The module descriptor "ver.txt": six-digit groups per line, at most 40
// lines, decoded through the program's substitution into GBK text.
#include "FuzzSupport.h"

#include "common/Descriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    const QByteArray input = ket::fuzz::bytesOf(data, size);
    ket::fuzz::writeScratch(QStringLiteral("ver.txt"), input);
    ket::fuzz::expectOnlyRuntimeErrors([&] {
        const ket::ModuleInfo info = ket::readDescriptor(ket::fuzz::scratch());
        for (int unit = -1; unit <= 41; ++unit) (void)info.unitTitle(unit);
    });
    ket::fuzz::expectOnlyRuntimeErrors([&] { (void)ket::descriptor::decodeLine(QString::fromLatin1(input)); });
    return 0;
}
