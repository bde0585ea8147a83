#include "art/catalogue.h"
#include "art/recipes.h"

namespace art {

void addBetting(Catalogue&) {}

}  // namespace art
