#pragma once
// The exercise arrays (QuestionStatus, Marked, DoneFlag) hold questions 1
// to 40; another number fails as the statement that uses it, which the
// panel's guards then skip.
#include "core/state/ModData.h"
#include "forms/Guard.h"

#include <QString>
#include <cstddef>

template <class Array>
auto &question(Array &a, int q) {
    if (q < 1 || q > ket::state::kMaxQuestions) forms::subscriptOutOfRange(QStringLiteral("question %1").arg(q));
    return a[static_cast<std::size_t>(q)];
}
