#pragma once
// HEDGEROW_PLACEHOLDER("Class::Operation") marks a body left for later, so one grep finds every
// one of them. The first time any body marked with that name runs, the log says
// "not built yet: Class::Operation"; later calls say nothing. A placeholder changes nothing on
// screen: whatever it would show, it shows nothing until it is built.
#define HEDGEROW_PLACEHOLDER(operation) ::engine::placeholder_reached(operation)

#include <string_view>

namespace engine {

void placeholder_reached(std::string_view operation);

}  // namespace engine
