#pragma once
#include "SampleTypes.h"

#include <QStringList>
#include <vector>

// The sample's questions must be answerable as they read: what a question
// and its hints tell the examinee to do is what its steps expect, in menus
// that hold the entries they name.
namespace sample {

// What disagrees in one question; empty when its text, hints, menus and
// steps agree:
// - a question or hint that names a right click (or a shortcut menu) has a
//   step that takes one, and a step that takes one says so in its hint;
// - the entry a context-menu step expects, and every menu row a click path
//   goes through, is a named entry of its menu and is quoted in the hint.
QStringList disagreements(const Question &question);

// Throws RuntimeError listing every question that disagrees.
void checkQuestions(const std::vector<Unit> &units);

} // namespace sample
