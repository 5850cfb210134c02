#pragma once
// The "Map" scene template: builds the map's object tree from Map/Map.json — the ground, the way
// points under the PointManager, and every building with its model groups, lock, scaffold,
// effects, decoration stages, countdown and stations — with the MapManager on the root.
namespace Quillon {

// Registers the world's templates ("Map"). Safe to call more than once.
void RegisterWorldTemplates();

} // namespace Quillon
