#pragma once
#include "SampleTypes.h"

#include <QString>
#include <QStringList>

#include <vector>

// Who the sample module is: what its descriptor says, the bank version and
// the data check.
namespace sample {

struct ModuleFacts {
    QString name;          // descriptor line 1
    QString title;         // line 2
    QString dataFolder;    // line 3
    int number;            // line 4, and the data check file
    QString bankVersion;   // the bank version file
};
const ModuleFacts &moduleFacts();

// Descriptor lines 1 to 25: the four module lines, then the titles of units
// 1 to 21 (the sample's units first, then the titles of the tiles the cover
// hides).
QStringList descriptorLines(const std::vector<Unit> &units);

} // namespace sample
