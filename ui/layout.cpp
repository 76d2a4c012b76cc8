// layout: look-up by control name.
#include "ui/layout.h"

#include <stdexcept>
#include <string>

const TControlSpec& controlSpec(std::string_view name) {
  // The returned reference points into the constant table, so it stays valid throughout the run.
  for (const TControlSpec& row : formControls)
    if (row.name == name) return row;
  throw std::invalid_argument("no control named " + std::string(name));
}
