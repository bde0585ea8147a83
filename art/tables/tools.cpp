#include "art/catalogue.h"
#include "art/recipes.h"

namespace art {

void addTools(Catalogue&) {}

}  // namespace art
