#pragma once

#include <deque>

#include "platform/runtime/random.h"

// Draws scripted by the test: each queued value is the draw it gives for its bound.
class ScriptedSource : public platform::UniformSource {
public:
    void Randomize() override { ++reseeds; }
    float Next() override
    {
        if (draws.empty()) {
            exhausted = true;
            return 0.0f;
        }
        const float r = draws.front();
        draws.pop_front();
        return r;
    }
    void queue(int value, int bound) { draws.push_back((float(value) - 0.5f) / float(bound)); }

    std::deque<float> draws;
    int reseeds = 0;
    bool exhausted = false;
};
