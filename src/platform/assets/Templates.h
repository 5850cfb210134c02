#pragma once
// Scene templates by name: C++ factories that build an object tree ("Map", "Doggy", panels…),
// registered once per process. Placements and tunable values come from content; the factory
// builds the structure. Templates are stateless, so sharing the table between worlds is safe.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::Platform {

class GameObject;
class Scene;

// Builds the template's tree under `parent` (or at the scene root) and returns its root object.
using TemplateFactory = std::function<GameObject*(Scene& scene, GameObject* parent)>;

namespace Templates {
void Register(const std::string& name, TemplateFactory factory);
const TemplateFactory* Find(std::string_view name);
std::vector<std::string> Names();
} // namespace Templates

// Asset names are plain names: no path separators, no "..", no control characters, not empty.
bool IsPlainAssetName(std::string_view name);

} // namespace Quillon::Platform
