// The text table file: numbered lines fetched by the record's line fields.
#include "FuzzSupport.h"

#include "core/scene/TextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    using namespace ket::scene;
    const std::vector<QByteArray> parts = ket::fuzz::parts(ket::fuzz::bytesOf(data, size), 2);
    const QString path = ket::fuzz::writeScratch(QStringLiteral("288890.rar"), parts[1]);
    const QString field = QString::fromLatin1(parts[0].left(8));
    ket::fuzz::expectOnlyRuntimeErrors([&] {
        // The comma runs both parsers on the one fetched line; with no line neither runs.
        if (const auto line = fetchNumberedLine(path, field)) (void)listItems(*line), (void)acceptedAnswers(*line);
    });
    ket::fuzz::expectOnlyRuntimeErrors([&] {
        (void)fetchTableLine(path, parts[0].isEmpty() ? 1 : static_cast<std::int8_t>(parts[0][0]));
    });
    return 0;
}
