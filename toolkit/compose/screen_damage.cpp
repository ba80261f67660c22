/*
 * Has the composer draw the collected changes into the kept frame, then forgets them.
 */
#include "toolkit/compose/screen_damage.h"

#include "toolkit/compose/composer.h"

namespace tk {

const Frame& ScreenDamage::compose(Composer& composer) {
  composer.compose(frame_, marks_, elements_);
  marks_.clear();
  elements_.clear();
  return frame_;
}

}  // namespace tk
