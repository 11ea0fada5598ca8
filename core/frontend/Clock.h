#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

namespace ket {

// Where the present time comes from; tests give a fixed one.
using Clock = std::function<QDateTime()>;
Clock systemClock();

// "yyyy-mm-dd hh:mm:ss", 24-hour: the form of every stored time.
QString timeStamp(const QDateTime &t);

} // namespace ket
