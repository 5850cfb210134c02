#pragma once
// The game's tutorials (declared with the other identifiers); the member name names the tree
// asset and the completion flag.
#include "data/DataIDs.h"
