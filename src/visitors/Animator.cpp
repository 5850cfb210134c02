/*
 * Loads a model's clip table from JSON and runs a clock over the clip being played. Play selects
 * the clip and resets the clock; Update then advances it each frame by delta time times speed,
 * fires the events passed and hands the pose time to ApplyPose. clip_ points into the clips table,
 * so that table must outlive its use, and a replaced one needs a new Play.
 */
#include "visitors/Animator.h"

#include "core/AppPaths.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace Quillon {

namespace {

struct ClipCache {
    std::map<std::string, std::shared_ptr<const AnimClipTable>> tables;
};

AnimClipTable ParseClips(const nlohmann::json& json) {
    AnimClipTable table;
    if (!json.contains("clips") || !json["clips"].is_object()) return table;
    for (auto& [name, spec] : json["clips"].items()) {
        AnimClip clip;
        // Missing values default to a length of 1, no advance and no loop; a negative length
        // becomes 0, which turns off events and looping in Advance and PoseSeconds.
        clip.length = std::max(0.0f, spec.value("length", 1.0f));
        clip.advance = spec.value("advance", 0.0f);
        clip.loop = spec.value("loop", false);
        if (spec.contains("events") && spec["events"].is_array())
            for (auto& e : spec["events"])
                if (e.is_array() && e.size() == 2 && e[0].is_number() && e[1].is_string())
                    clip.events.emplace_back(e[0].get<float>(), e[1].get<std::string>());
        table[name] = clip;
    }
    return table;
}

} // namespace

std::shared_ptr<const AnimClipTable> LoadAnimClips(const std::string& modelName) {
    Platform::Game* game = Platform::Game::Current();
    ClipCache* cache = game ? game->FindService<ClipCache>() : nullptr;
    if (game && !cache) {
        game->SetService<ClipCache>(std::make_shared<ClipCache>());
        cache = game->FindService<ClipCache>();
    }
    if (cache)
        if (auto it = cache->tables.find(modelName); it != cache->tables.end()) return it->second;
    const AppPaths* paths = game ? game->FindService<AppPaths>() : nullptr;
    const std::string root = paths && !paths->contentDir.empty()
                                 ? paths->contentDir
                                 : std::string(QUILLON_SOURCE_DIR) + "/content";
    const std::string path = root + "/Animations/" + modelName + ".json";
    std::ifstream in(path, std::ios::binary);
    // With exceptions off, bad JSON comes back discarded and yields an empty table. That table is
    // cached too, so a failed model is not read again during this game.
    auto json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!in || json.is_discarded()) Platform::Log::Error("animation clips not loaded: " + path);
    auto table = std::make_shared<const AnimClipTable>(ParseClips(json));
    if (cache) cache->tables[modelName] = table;
    return table;
}

void Animator::Play(const std::string& state) {
    if (!enabled()) return;
    state_ = state;
    // An unknown state leaves clip_ null: the clock still runs, but no events fire.
    clip_ = Clip(state_);
    time_ = 0.0f;
    OnPlay(state_);
    ApplyPose(state_, clip_, 0.0f);
}

const AnimClip* Animator::Clip(const std::string& name) const {
    if (!clips) return nullptr;
    auto it = clips->find(name);
    return it == clips->end() ? nullptr : &it->second;
}

float Animator::GetClipLength(const std::string& name) const {
    const AnimClip* clip = Clip(name);
    return clip ? clip->length : 0.0f;
}

void Animator::Update() {
    Advance(static_cast<float>(game().time().deltaTime));
}

void Animator::Advance(float dt) {
    if (state_.empty()) return;
    const AnimClip* clip = clip_;
    const float before = time_;
    time_ += dt * speed;
    if (clip && onEvent && clip->length > 0.0f) {
        // Fire the events whose moment the clock passed in this step (every loop of a looping clip).
        const float runs0 = before / clip->length, runs1 = time_ / clip->length;
        for (const auto& [at, name] : clip->events) {
            // Event times are fractions of the clip. With length 2, an event at 0.5 and a clock
            // going from 0.8 to 1.2, the runs are 0.4 and 0.6, first is 0.5, and the event fires.
            // One landing exactly on runs1 fires now and not again in the next step.
            const float first = std::floor(runs0 - at) + 1.0f + at; // next occurrence after `before`
            for (float when = first; when <= runs1 && (clip->loop || when < 1.0f + 1e-4f); when += 1.0f)
                if (when > runs0) onEvent(name);
        }
    }
    ApplyPose(state_, clip, PoseSeconds());
}

// At 5 seconds, a clip of length 2 gives 1 when looping and holds at 2 otherwise.
float Animator::PoseSeconds() const {
    const AnimClip* clip = clip_;
    if (clip && clip->length > 0.0f)
        return clip->loop ? std::fmod(time_, clip->length) : std::min(time_, clip->length);
    return time_;
}

} // namespace Quillon
