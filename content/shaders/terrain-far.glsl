// The ground beyond the reach of the detail picture, which has faded out by then: its lookup would be paid for nothing.
#define DISTANT
#include "terrain"
