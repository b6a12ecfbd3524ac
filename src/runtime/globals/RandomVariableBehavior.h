#pragma once

#include "runtime/globals/VariableBehavior.h"

namespace zavvo {

/// A variable that can draw its own value: when play starts, in every frame, at intervals, or whenever it is used.
class RandomVariableBehavior : public VariableBehavior {
public:
    virtual void RandomGenerate() = 0;

    bool IsRandom() const { return Get("IsRandom").ToBool(); }
    bool IsRandomGenerationAtStart() const { return Get("RandomGenerationAtStart").ToBool(); }
    bool IsRandomGenerationEveryFrame() const { return Get("RandomGenerationEveryFrame").ToBool(); }
    bool IsRandomGenerationEveryXSeconds() const { return Get("RandomGenerationEveryXSeconds").ToBool(); }
    bool IsRandomGenerationAtEventUse() const { return Get("RandomGenerationAtEventUse").ToBool(); }
    /// The seconds between two draws.
    float GetRandomGenerationFrequency() const { return Get("RandomGenerationFrequency").ToFloat(); }

    void SetIsRandom(bool value) { SetProperty("IsRandom", value); }
    void SetRandomGenerationAtStart(bool value) { SetProperty("RandomGenerationAtStart", value); }
    void SetRandomGenerationEveryFrame(bool value) { SetProperty("RandomGenerationEveryFrame", value); }
    void SetRandomGenerationEveryXSeconds(bool value) { SetProperty("RandomGenerationEveryXSeconds", value); }
    void SetRandomGenerationAtEventUse(bool value) { SetProperty("RandomGenerationAtEventUse", value); }
    void SetRandomGenerationFrequency(float seconds) { SetProperty("RandomGenerationFrequency", seconds); }

    /// These do nothing on a kind without that setting.
    void SetIsInteger(bool value) { SetProperty("IsInteger", value); }
    void SetRandomMinimumValue(float value) { SetProperty("RandomMinValue", value); }
    void SetRandomMaxValue(float value) { SetProperty("RandomMaxValue", value); }

    void OnFrame() override;

protected:
    using VariableBehavior::VariableBehavior;

    void BehaviorSetup() override;
    /// Call before handing the value to a sentence.
    void GenerateForEventUse();

private:
    float elapsedTimeSinceLastRandomGen = 0;
};

} // namespace zavvo
