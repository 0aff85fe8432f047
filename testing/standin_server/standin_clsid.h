#pragma once
#include <guiddef.h>

namespace standin {

// The stand-in's own class identifier, registered under "PowerPoint.Application".
// {BA3ABBE3-2BCE-4E51-A5FA-933D8E1A283F}
constexpr GUID standInClassId = {
    0xba3abbe3, 0x2bce, 0x4e51, {0xa5, 0xfa, 0x93, 0x3d, 0x8e, 0x1a, 0x28, 0x3f}};

}  // namespace standin
