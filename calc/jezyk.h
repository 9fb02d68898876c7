// The interface languages; messages that differ by language are chosen with this.
#pragma once

namespace roz {

enum TOznacz_Jezyk { pl = 0, en = 1 };

}  // namespace roz
