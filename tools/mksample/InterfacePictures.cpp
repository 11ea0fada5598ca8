#include "InterfacePictures.h"

namespace sample {

std::vector<Picture> interfacePictures() { return {}; }

} // namespace sample
