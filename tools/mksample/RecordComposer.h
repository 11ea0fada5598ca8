#pragma once
#include "SampleTypes.h"
#include "TextTableWriter.h"

#include <QString>

// Turns one step of the tables into its step record, through the program's
// own record builder so every field lands where the reader looks for it.
// The step's texts go into the text table and the record keeps their lines.
namespace sample {

// A step whose record is cut before the end of its hint line.
bool losesHintLine(const Step &s);

QString composeRecord(const Step &step, int stepNo, TextTableWriter &texts);

} // namespace sample
