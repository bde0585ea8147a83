#include "art/catalogue.h"
#include "art/recipes.h"

namespace art {

void addDialogs(Catalogue&) {}

}  // namespace art
