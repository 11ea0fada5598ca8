#include "testsupport/XTestInput.h"

namespace ket::testsupport {

std::unique_ptr<InputDevice> makeXTestDevice() { return nullptr; }

} // namespace ket::testsupport
