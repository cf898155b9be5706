/*
 * Offers the whole library's types by calling the registration of each folder in turn.
 */
#include "match/types.h"

namespace match {

void RegisterTypes(engine::Catalog& catalog) {
    RegisterNetplayTypes(catalog);
    RegisterMatchmakerTypes(catalog);
    RegisterResultsTypes(catalog);
    RegisterOutfittingTypes(catalog);
    RegisterHangarTypes(catalog);
}

}  // namespace match
