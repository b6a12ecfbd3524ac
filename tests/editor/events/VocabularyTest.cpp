/*
 * Follows the choices a child can make when building a phrase: object, behaviour, method, then
 * parameter. Walk, WalkCategory and Complete each handle one stage and pass the phrase on by
 * value, so a choice made deeper down does not leak back into the caller's phrase. Problems are
 * collected as text instead of failing at once, so one run reports them together. Finished phrases
 * are also stored in rules, which are reloaded at the end and must still be valid.
 */
#include "editor/events/OfferLists.h"
#include "editor/inspector/widgets/PropertyWidgets.h"
#include "runtime/behaviour/ComponentHelper.h"
#include "support/screen/EditorTest.h"
#include "ui/theme/IconTable.h"

#include <set>

#include <QRegularExpression>

namespace zavvo {
namespace {

using Type = EventBlockPhrase::EventType;

/// Walks every path through the offer lists, and gathers what a child would stumble over.
class EventVocabulary : public EditorTest {
protected:
    void Walk(ZObject& object) {
        for (const Type type : {Type::Condition, Type::Action}) {
            EventBlockPhrase phrase(type);
            WriteChip(phrase, BlockType::Object, Value(&object));
            for (const Offer& category : OfferLists::LoadBehaviors(phrase)) {
                Check(category, object.Name());
                // A category with a phantom is opened by a second LoadBehaviors call. One without
                // is wrapped in a list of its own, so the same loop serves both.
                for (const Offer& inner :
                     category.phantom.Empty() ? Offers{category} : OfferLists::LoadBehaviors(phrase, category.phantom))
                    WalkCategory(phrase, inner);
            }
        }
    }

    // Expects a phrase whose object is already written, since its name labels the faults. Each
    // method overwrites the one before it in this local copy.
    void WalkCategory(EventBlockPhrase phrase, const Offer& category) {
        Check(category, phrase.subscribedObject->Name());
        WriteChip(phrase, BlockType::Behavior, category.value);
        const Offers methods = OfferLists::LoadMethods(phrase);
        if (methods.empty())
            faults.insert(category.label + " leads nowhere");
        for (const Offer& method : methods) {
            // The span ends just before the current method, so each pair is compared once: the
            // third method meets the first and second, the first meets none.
            for (const Offer& other : std::span(methods.data(), &method)) {
                if (other.label == method.label)
                    faults.insert(category.label + " has two of " + method.label);
                // A board's methods share an icon by family.
                if (other.picture.icon != method.picture.icon && Glyphs(other) == Glyphs(method))
                    faults.insert(method.picture.icon + " looks like " + other.picture.icon);
            }
            WriteChip(phrase, BlockType::Method, method.value);
            // Built from the behaviour's class and not from the category's label, so a method
            // reached through several objects counts as one.
            const std::string name =
                phrase.DescribedBehavior()->BehaviorClassName().Text() + "." + phrase.methodName.Text();
            // Skips a phrase met before, but only after the comparisons above, which belong to
            // this particular list. The event type is part of the key, so a condition and an
            // action of the same name are both completed.
            if (!seen.emplace(name, phrase.eventType).second)
                continue;
            Check(method, name);
            Complete(phrase, name);
        }
    }

    // Writes the offered parameters one after another into the same phrase, so the last one
    // written is what gets stored in the rule. If no parameter is offered, the phrase has to be
    // valid as it came.
    void Complete(EventBlockPhrase phrase, const std::string& name) {
        const SentenceBuilder rule = Always();
        for (const Offer& offer : OfferLists::LoadParams(*rule.sentence, phrase)) {
            Check(offer, name);
            // A raw offer stands for a value typed by hand, so the starting value of the editing
            // widget is used in its place.
            if (!offer.rawValue)
                WriteChip(phrase, BlockType::Parameter, offer.value);
            else if (const PropertyItem* widget = ParameterWidget(phrase))
                WriteChip(phrase, BlockType::Parameter, widget->GetValue());
            if (const auto look = LookOfChip(phrase, BlockType::Parameter))
                Check({look->text, look->picture}, name);
            else
                faults.insert(name + " shows no value for " + offer.label);
        }
        if (!phrase.IsValid())
            faults.insert(name + " cannot be completed");
        // The name tells which phrase failed when the reloaded sentences are checked.
        rule.sentence->name = name;
        (phrase.eventType == Type::Action ? rule.sentence->actions : rule.sentence->conditions)
            .push_back(phrase.Copy());
    }

    void Check(const Offer& offer, const std::string& where) {
        // Matches an empty label, an underscore, or a small letter followed by a capital.
        // "SetXPosition" is caught at "tX", while "Set X position" passes.
        static const QRegularExpression RawKey("^$|_|[a-z][A-Z]");
        if (QString::fromStdString(offer.label).contains(RawKey))
            faults.insert(where + " shows the label \"" + offer.label + '"');
        // A picture with an asset needs no icon. Otherwise the icon must be a real entry in the
        // table and not the placeholder for a missing one.
        if (!offer.picture.asset &&
            (offer.picture.icon == ChipIcons::Missing || !IconTable::Has(QString::fromStdString(offer.picture.icon))))
            faults.insert(where + " lacks the icon of " + offer.label + ": " + offer.picture.icon);
    }

    /// As the event editor's dialog makes it: descriptions are shared by a class, so the owner is the phrase's.
    PropertyItem* ParameterWidget(const EventBlockPhrase& phrase) {
        ZProperty descriptor = phrase.Descriptor()->Copy();
        descriptor.behavior = phrase.DescribedBehavior();
        return CreatePropertyWidget(descriptor, widgets, true);
    }

    // Joins glyph and badge, so two icon names that draw the same picture compare equal.
    static QString Glyphs(const Offer& offer) {
        const QString path = QString::fromStdString(offer.picture.icon);
        return IconTable::Glyph(path) + "+" + IconTable::Badge(path);
    }

    Node& widgets = Node::Create("Widgets");
    std::set<std::pair<std::string, Type>> seen;
    // A set, so a fault found on many paths is reported once, and the report is sorted.
    std::set<std::string> faults;
};

TEST_F(EventVocabulary, EveryOfferedPhraseReadsWellAndCanBeCompleted) {
    const ScopedFlag noUndo = Scene().HoldUndo();
    // One variable of each of these kinds, so that parameter lists have something to offer.
    for (const auto& [type, name] : {std::pair(GlobalParamType::Number, "Score"),
                                     {GlobalParamType::Time, "Clock"},
                                     {GlobalParamType::Coord, "Home"},
                                     {GlobalParamType::Angle, "Aim"},
                                     {GlobalParamType::Text, "Motto"}})
        ZGlobalParametersManager::I().AddUserParam(name, type);
    PlacePicture("heroFox", "One");
    PlacePicture("heroFox", "Other").SetClass("Crowd");
    // Iterates over a copy of the list, so changes to the scene's own list during the walk cannot
    // upset the loop.
    for (ZObject* object : std::vector(Scene().ObjectList()))
        Walk(*object);

    int number = 0;
    for (const Symbol className : ComponentHelper::ClassNames()) {
        // Skips classes already present on some object. This is asked afresh on each turn, so
        // behaviours that came along with an earlier "Thing" are not walked again.
        const bool isBuiltIn = className.View().starts_with("ZGlobal") ||
                               std::ranges::any_of(Scene().ObjectList(), [&](const ZObject* object) {
                                   return object->GetBehaviorByClassName(className) != nullptr;
                               });
        if (isBuiltIn)
            continue;
        ZSceneObject& object = PlacePicture("heroFox", fmt::format("Thing {}", ++number));
        ZBehavior* behavior = object.AddBehavior(className, "jump");
        ASSERT_NE(behavior, nullptr) << className;
        // What is drawn by itself, as a label is, never shares an object with a sprite.
        if (behavior->GetProperty("Depth Index") || className == "ZArduinoBehavior")
            object.GetBehaviorByClassName("ZSpriteBehavior")->Destroy();
        behavior->ObjectAddedToScene(nullptr);
        behavior->SetProperty("SoundName", "jump");
        Walk(object);
    }
    for (const Offer& object : OfferLists::LoadObjects({}, EventBlockPhrase(Type::Action)))
        Check(object, "The list of objects");
    // Without a lower bound, a walk that found nothing would leave no faults and pass.
    EXPECT_GT(seen.size(), 400);
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));

    Reload();
    for (const auto& sentence : Sentences())
        EXPECT_FALSE(sentence->AnyPhrase([](const auto& phrase) { return !phrase.IsValid(); })) << sentence->name;
}

} // namespace
} // namespace zavvo
