#pragma once
// Makes the tutorial's step classes, its shared variable kind and its templates known by name
// to tree assets and the pools (idempotent).
namespace Quillon {
void RegisterGuideTasks();
}
