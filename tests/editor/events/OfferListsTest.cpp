/*
 * Builds small scenes and rules in code, then compares the choices that OfferLists returns for
 * them, by label, order and value. The fixture brings up services, behaviours and texts before
 * each test. A test adds objects, makes a rule with When or Always, and asks for the offers that
 * fit one of its phrases. The last test writes chips instead, removes what they used to name, and
 * checks the rules after a reload.
 */
#include "editor/events/OfferLists.h"
#include "behaviours/Behaviors.h"
#include "services/ContentServices.h"
#include "support/GameTest.h"
#include "ui/localization/Localization.h"

namespace zavvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Type = EventBlockPhrase::EventType;

class Offered : public EditorGameTest {
protected:
    Offered() {
        ContentServices::StartWithoutServer();
        RegisterBehaviors();
        Localization::Init();
        Step(2);
    }

    static TextList Labels(const Offers& offers) {
        TextList labels;
        std::ranges::transform(offers, std::back_inserter(labels), &Offer::label);
        return labels;
    }
    // The rule needs at least one action, since back() on an empty list is undefined. The result
    // is a reference into the sentence, not a copy.
    static EventBlockPhrase& LastAction(const SentenceBuilder& rule) {
        return *rule.sentence->actions.back()->AsPhrase();
    }
    static TextList ParametersOf(const SentenceBuilder& rule) {
        return Labels(OfferLists::LoadParams(*rule.sentence, LastAction(rule)));
    }
};

TEST_F(Offered, ObjectsFollowTheClassesInDictionaryOrder) {
    ZSceneObject& bat = Add("bat");
    AddMember("Coin");
    // A class with no members stays out of the lists below, as does the object hidden by the next
    // line. The two grouped objects appear as the single entry "Group 1".
    Scene().Classes().AddObjectClass("Nobody");
    Set(Add("Secret"), "Show in EventManager", false);
    Scene().groupManager.GroupObjects({&Add("Wheel"), &Add("Door")});
    const auto rule = When(bat, "CollidedWithObject", Every("Coin"));

    // Order ignores case: "bat" comes before "Camera", though a plain byte comparison would put
    // capitals first.
    EXPECT_THAT(Labels(OfferLists::LoadObjects(*rule.sentence, EventBlockPhrase(Type::Condition))),
                ElementsAre("Coin class", "bat", "Camera", "Coin", "Group 1", "System", "Variables"));
    // For an action, the class that the condition names turns into three separate choices, all
    // ahead of the first object, so bat moves from index 1 to index 3.
    const Offers actors = OfferLists::LoadObjects(*rule.sentence, EventBlockPhrase(Type::Action));
    EXPECT_EQ(actors[0].value, ChipValue(ClassChoice{"Coin", ClassChoice::AffectedObject}));
    EXPECT_EQ(actors[1].value, ChipValue(ClassChoice{"Coin", ClassChoice::AffectedSelection}));
    EXPECT_EQ(actors[2].value, ChipValue(ClassChoice{"Coin", ClassChoice::Any}));
    EXPECT_EQ(actors[3].value, ChipValue(Value(&bat)));
}

TEST_F(Offered, AnObjectDoesNotCollideWithItself) {
    ZSceneObject& cat = Add("Cat");
    AddMember("Coin");
    const auto rule = When(cat, "CollidedWithObject", Every("Coin"));
    // The cat, which is the subject of the condition, is missing from its own parameter list.
    EXPECT_THAT(Labels(OfferLists::LoadParams(*rule.sentence, *rule.sentence->conditions[0]->AsPhrase())),
                ElementsAre("Coin", "Coin class"));
}

TEST_F(Offered, ParametersComeFromVariablesOfAFittingKind) {
    ZSceneObject& cat = Add("Cat");
    const auto number = Always().Do(cat, "SetXPosition", 1.f);
    const auto text = Always().Do(System(), "LoadURL", "");
    const auto place = Always().Do(cat, "SetPosition", Vec3(0));
    EXPECT_THAT(ParametersOf(number), ElementsAre("My own value"));

    for (const auto& [name, type] : {std::pair("Name", GlobalParamType::Text), {"Home", GlobalParamType::Coord}})
        ZGlobalParametersManager::I().AddUserParam(name, type);
    AddNumber("Score");
    Give(cat, "ZCounterBehavior", {{"Name", "Lives"}});
    // The same rules are asked again now that variables exist. A number slot leaves out the text
    // "Name", while the text slot below takes numbers as well.
    EXPECT_THAT(ParametersOf(number), ElementsAre("Score", "Cat's Lives counter value", "My own value"));
    EXPECT_THAT(ParametersOf(text), ElementsAre("Score", "Name", "Cat's Lives counter value", "My own value"));
    EXPECT_THAT(ParametersOf(place), ElementsAre("Home", "Last touch", "My own value"));
}

TEST_F(Offered, AnObjectsSoundsLieUnderSound) {
    ZSceneObject& cat = Add("Cat");
    cat.AddBehavior("ZSoundBehavior", "jump")->SetProperty("SoundName", "jump");
    // Copied by value, because the builder is a temporary that ends with this statement.
    const EventBlockPhrase phrase = LastAction(Always().Do(cat, "SetHidden", true));

    const Offers categories = OfferLists::LoadBehaviors(phrase);
    EXPECT_THAT(Labels(categories), Not(Contains("jump")));
    const auto sound = std::ranges::find(categories, "Sound", &Offer::label);
    // Stops the test here if nothing was found, as the end iterator must not be dereferenced
    // below.
    ASSERT_NE(sound, categories.end());
    EXPECT_THAT(Labels(OfferLists::LoadBehaviors(phrase, sound->phantom)), ElementsAre("jump", "Sound"));
}

TEST_F(Offered, AClassWithoutMembersOffersNothing) {
    ZSceneObject& coin = AddMember("Coin");
    const auto rule = Always().Do(Every("Coin"), "SetHidden", true);
    const EventBlockPhrase phrase = LastAction(rule);
    // The phrase was made while the class still had its member. Emptying the class afterwards
    // leaves a phrase that names a class with nothing to take offers from.
    coin.SetClass({});
    for (const BlockType chip : {BlockType::Behavior, BlockType::Method, BlockType::Parameter})
        EXPECT_THAT(OfferLists::Load(*rule.sentence, phrase, chip), IsEmpty());
}

TEST_F(Offered, ARuleOutlivesWhatItsParameterOnceNamed) {
    ZSceneObject& cat = Add("Cat");
    ZSceneObject& dog = Add("Dog");
    ZSceneObject& rat = Add("Rat");
    AddMember("Coin");
    AddMember("Star");
    // Each parameter changes kind: this one goes from the dog to a class, the next from a class to
    // the rat. Deleting the dog and "Star" then removes only former targets, so both conditions
    // must survive the reload and stay valid.
    const auto toClass = When(cat, "CollidedWithObject", dog).sentence;
    const auto toObject = When(cat, "CollidedWithObject", Every("Star")).sentence;
    WriteChip(*toClass->conditions[0]->AsPhrase(), BlockType::Parameter, ClassChoice{"Coin", ClassChoice::Parameter});
    WriteChip(*toObject->conditions[0]->AsPhrase(), BlockType::Parameter, Value(&rat));

    Scene().RemoveObject(&dog, {.soft = false, .sort = true});
    Scene().Classes().RemoveObjectClass("Star");
    Reload();
    ASSERT_EQ(Sentences().size(), 2);
    for (const auto& sentence : Sentences()) {
        ASSERT_EQ(sentence->conditions.size(), 1);
        EXPECT_TRUE(sentence->conditions[0]->IsValid());
    }
}

} // namespace
} // namespace zavvo
