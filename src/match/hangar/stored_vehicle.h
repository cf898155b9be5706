#pragma once

#include <string>

/// The name of the aircraft that is chosen for battle. A stored name that the content does not know counts as "mig21".
std::string StoredVehicle();
void StoreVehicle(const std::string& vehicle);

/// The scene that is added to every flight in that aircraft.
std::string GameplayScene(const std::string& vehicle);
