/*
 * Checks the widgets that edit a single property, from the value they read to the value they
 * store. Most tests hand a property to a small behavior, let CreatePropertyWidget build the widget
 * for it, work the widget's own controls and read the result back from the behavior. The last
 * argument of CreatePropertyWidget matters: with true the widget serves the event editor, keeps
 * its value to itself and leaves the game alone. Only the event editor test puts its widgets on
 * the screen.
 */
#include "editor/inspector/widgets/PropertyWidgets.h"
#include "InspectorTest.h"
#include "editor/inspector/binding/PropertyBinding.h"
#include "editor/inspector/widgets/PropertyAngle.h"
#include "editor/inspector/widgets/PropertyBackgroundColor.h"
#include "editor/inspector/widgets/PropertyColor.h"
#include "editor/inspector/widgets/PropertyInputField.h"
#include "editor/inspector/widgets/PropertyList.h"
#include "editor/inspector/widgets/PropertySlider.h"
#include "editor/inspector/widgets/PropertyText.h"
#include "ui/stack/ScreenStack.h"

namespace zavvo {
namespace {

/// Has the one property "P" that a test gives it.
class Probe final : public ZBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{
        .className = "Probe", .name = "Probe", .version = {1, 0, 0}, .attributes = AdditionalFunctionality};

    explicit Probe(ZProperty property) : declared(std::move(property)) {}
    // Squares on the way in and takes the root on the way back, so a stored 4 stands at position 2
    // and position 3 stores 9. The symbol is not looked at.
    float ApplyMathFunc(Symbol, float value, bool inverse) const override {
        return inverse ? std::sqrt(value) : value * value;
    }

private:
    void BehaviorSetup() override {
        Identify();
        // The property is filed under "P" whatever it was declared as, which lets the cases leave
        // their names empty.
        AddProperty("P", declared);
    }

    ZProperty declared;
};

class PropertyWidgets : public InspectorTest {
protected:
    // Each call adds another Probe to the same cat and moves the handle to it, so Stored reads the
    // newest property only. Widget has to be the type that the factory makes for the property.
    template <class Widget = PropertyItem> Widget& Make(ZProperty property, bool isEvent = false) {
        probe = &cat.GetNode().AddComponent<Probe>(std::move(property));
        return *Cast<Widget>(CreatePropertyWidget(*probe->GetProperty("P"), Node::Create("Rows"), isEvent));
    }
    // Puts the widgets on the current screen, where their parts can be found by name and pointed
    // at.
    void Show(const QList<QObject*>& widgets) {
        ui.ShowQml(R"(Card { id: card; property var widgets; anchors.fill: parent
            Flow { anchors.fill: parent; anchors.margins: 100; spacing: 16; flow: Flow.TopToBottom
                Repeater { model: card.widgets; Face { of: modelData; width: 276; height: implicitHeight } } } })",
                   {{"widgets", QVariant::fromValue(widgets)}})
            .setParentItem(ScreenStack::Current());
        ui.Step();
    }
    const Value& Stored() const { return probe->Get("P"); }

    ZSceneObject& cat = Place("Cat");
    Handle<Probe> probe;
};

TEST_F(PropertyWidgets, SlidersTurnAPositionIntoAValueAndALabel) {
    // The start and the position are in slider units, and stored is what reaches the property. In
    // the first case 1 out of 4 starts at 25, and 49.6 is rounded to 50, which stores 4 * 50 / 100
    // = 2. The infinite slider stores 32767 at its upper end, and the large one holds 500 down to
    // 200.
    const struct {
        ZProperty property;
        float start;
        float position;
        float stored;
        const char* label;
    } cases[] = {
        {Slider("", 1.f).Hint(&EditorHints::upperBound, 4.f), 25, 49.6f, 2, "50%"},
        {Slider("", 2.f).Range(0, 10).Step(0.1f).Units("km"), 2, 2.5f, 2.5f, "2.50 km"},
        {Slider("", 4.f).Range(0.1f, 7).Step(0.01f).Units("km").Hint(&EditorHints::mathFunction, Symbol("Square")), 2,
         3, 9, "9 km"},
        {Slider("", 1.f).Range(0, 50).Units("km").Hint(&EditorHints::infinite, true), 1, 50, 32767, "infinite"},
        {zavvo::Editor(ZPropertyGUI::LargeSlider, "", 100.f), 100, 500, 200, "200%"},
        {Slider("", "no number"), 0, 10, 10, "10%"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        SliderState& slider = *Make<PropertySlider>(each.property).slider;
        EXPECT_FLOAT_EQ(slider.GetValue(), each.start);
        // Building the widget must not write: even the text that is no number stays until the
        // slider is moved.
        EXPECT_EQ(Stored(), each.property.value);
        slider.Set(each.position);
        EXPECT_EQ(Stored(), Value(each.stored));
        EXPECT_EQ(slider.ValueText(), each.label);
    }
    // Six sliders were set, yet the count is one, so Set does not record a step for each call.
    EXPECT_EQ(UndoSteps(), 1);
}

TEST_F(PropertyWidgets, ABehavioursSliderTakesItsBoundsStepAndUnitsFromTheHintsItDeclares) {
    // The labels come from the values that the behaviors start with, so a changed default fails
    // here just as a changed hint does.
    const struct {
        Symbol className;
        Symbol property;
        float lowest;
        float highest;
        bool wholeNumbers;
        const char* label;
    } cases[] = {
        {"ZExplosionForceBehavior", "Power", 1, 1000, true, "500 N"},
        {"ZExplosionForceBehavior", "Radius", 0.5f, 50, false, "5 m"},
        {"ZMoveBehavior", "Active Zone", 0.1f, 50, false, "10 m"},
        {"ZStayInFrameBehavior", "Padding", 0, 100, true, "0 px"},
        {"ZSpriteBehavior", "Opacity", 0, 100, true, "100%"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.property.Text());
        ZBehavior& behavior = Give(Place(each.property.Text()), each.className);
        auto& widget = *Cast<PropertySlider>(
            CreatePropertyWidget(*behavior.GetProperty(each.property), Node::Create("Rows"), false));
        const SliderState& slider = *widget.slider;
        EXPECT_FLOAT_EQ(slider.MinValue(), each.lowest);
        EXPECT_FLOAT_EQ(slider.MaxValue(), each.highest);
        EXPECT_EQ(slider.WholeNumbers(), each.wholeNumbers);
        EXPECT_EQ(slider.ValueText(), each.label);
    }
}

TEST_F(PropertyWidgets, ListsWriteTheEntryThatTheyShowAndShowAValueThatTheyDoNotOffer) {
    const int steps = UndoSteps();
    // The value is not among the entries, so it is shown as it is, and building the list neither
    // replaces it nor records a step.
    auto& list = Make<PropertyList>(Choice("", {"Red", "", "btn_ok"}, "Gone"));
    EXPECT_EQ(list.Dropdown().CaptionText(), "Gone");
    EXPECT_EQ(Stored(), Value("Gone"));
    EXPECT_EQ(UndoSteps(), steps);
    // The empty entry is left out, which makes "btn_ok" index 1. The caption reads OK while the
    // key itself is stored.
    list.Dropdown().Select(1);
    EXPECT_EQ(list.Dropdown().CaptionText(), "OK");
    EXPECT_EQ(Stored(), Value("btn_ok"));
    list.Dropdown().Select(0);
    EXPECT_EQ(Stored(), Value("Red"));
    EXPECT_EQ(UndoSteps(), steps + 2);
    EXPECT_EQ(Make<PropertyList>(Choice("", {"Red"}, "Gone"), true).Dropdown().CaptionText(), "Red")
        << "A raw value of the event editor starts at the first entry";

    Give(Place("Dog"), "ZJumpBehavior");
    Scene().groupManager.GroupObjects({&Place("A"), &Place("B")});
    AddNumber("Score");
    const auto offered = [&](ZProperty property) { return Make<PropertyList>(std::move(property)).Members(); };
    // The cat owns the property and is missing from the list, and A and B appear only as their
    // group.
    EXPECT_EQ(offered(OtherObjectChoice("", "None").Hint(&EditorHints::allowNone, true)),
              (TextList{"None", "Dog", "Group 1"}));
    // Meeting one of the two filters is enough: Dog has the jump behavior and Score is a number,
    // while the cat and the group meet neither.
    EXPECT_EQ(offered(ObjectChoice("", "Dog")
                          .Hint(&EditorHints::allowObjects, true)
                          .Hint(&EditorHints::filterOnBehaviors, TextList{"ZJumpBehavior"})
                          .Hint(&EditorHints::filterOnBehaviorsNames, TextList{"ZGlobalNumberBehavior"})),
              (TextList{"Score", "Dog"}));
}

TEST_F(PropertyWidgets, ATextKeepsClearOfCategoryNames) {
    auto& text = Make<PropertyText>(TextField("", "x").Hint(&EditorHints::excludeCategoryNames, true));
    // This is a category name, so a space is appended to tell the two apart; "Sounds" differs
    // already and is kept as typed.
    text.UpdateCallback("Sound");
    EXPECT_EQ(Stored(), Value("Sound "));
    text.UpdateCallback("Sounds");
    EXPECT_EQ(Stored(), Value("Sounds"));
}

TEST_F(PropertyWidgets, TheDialStoresFrom90To449InOneStep) {
    AngleInput& dial = *Make<PropertyAngle>(AngleDial("", 405.f)).angleInput;
    EXPECT_EQ(dial.Angle(), 45);
    // Y grows downwards, so (0, -9) points straight up, at 90 degrees. Directions below 90 are
    // stored a full turn higher: right is 0 + 360 = 360, and up to the right is 45 + 360 = 405.
    for (const auto& [point, stored] :
         {std::pair{QPointF(0, -9), 90.f}, {{0, 9}, 270.f}, {{9, 0}, 360.f}, {{9, -9}, 405.f}}) {
        dial.OnDrag(point);
        EXPECT_EQ(Stored(), Value(stored));
    }
    // The count does not move during the four drags; it rises when the pointer goes up.
    EXPECT_EQ(UndoSteps(), 1);
    dial.OnPointerUp();
    EXPECT_EQ(UndoSteps(), 2);
}

TEST_F(PropertyWidgets, ColorsAreTypedPickedAndSwitchedOff) {
    auto& widget = Make<PropertyColor>(ColorPicker("", Color::White()));
    // White stands for no tint, so the switch starts off, and switching off later stores white
    // again.
    EXPECT_FALSE(widget.tintToggle->IsOn());
    widget.tintToggle->Press();
    // The order matters: "zz" is no color, so the red from the case before must remain. Three
    // digits are a short form, and a fourth pair is the opacity, here 0x33 / 255 = 0.2.
    const std::pair<const char*, Color> cases[] = {{"ff0000", {1, 0, 0, 1}},
                                                   {"zz", {1, 0, 0, 1}},
                                                   {"0F0", {0, 1, 0, 1}},
                                                   {"0000ff33", {0, 0, 1, 0.2f}},
                                                   {"yellow", {1, 1, 0, 1}}};
    for (const auto& [typed, color] : cases) {
        widget.colorPicker->IsWriting();
        widget.colorPicker->HexToCol(typed);
        EXPECT_EQ(Stored(), Value(color)) << typed;
        // Typed text is left as it was entered, even when it is no color, whereas picking a hue
        // rewrites it.
        EXPECT_EQ(widget.colorPicker->property("hex").toString(), typed);
    }
    // Half of the hue circle is 180 degrees, which is cyan.
    widget.colorPicker->PickHue(0.5f);
    EXPECT_EQ(widget.colorPicker->property("hex").toString(), "00FFFF");
    widget.tintToggle->Press();
    EXPECT_EQ(Stored(), Value(Color::White()));

    auto& background = AddWidget<PropertyBackgroundColor>(Node::Create("Rows"));
    background.colorPicker->HexToCol("f00");
    EXPECT_EQ(Scene().View().CurrentBackgroundColor(), (Color{1, 0, 0, 1}));
    background.Reset();
    EXPECT_EQ(System().Get("backgroundColor"), Value(Color::White()));
}

TEST_F(PropertyWidgets, ServingTheEventEditorTheyWriteNothing) {
    ZBehavior& jump = Give(cat, "ZJumpBehavior");
    // The descriptor is a copy, so naming it leaves the behavior's own property alone. The name
    // given here is the one by which the parts are found on screen, as in "SetHeight/track".
    const auto add = [&](const char* name, ZProperty descriptor) {
        descriptor.propertyName = std::string(name);
        descriptor.behavior = &jump;
        return CreatePropertyWidget(descriptor, Node::Create("Rows"), true);
    };
    PropertyItem* height = add("SetHeight", *jump.ActionPropertyInfo("SetHeight"));
    PropertyItem* area = add("Area", zavvo::Editor(ZPropertyGUI::Rect, "Area", Rect{1, 2, 3, 4}));
    PropertyItem* angles = add("Angles", zavvo::Editor(ZPropertyGUI::TwoAngles, "Angles", 90.f));
    PropertyItem* color = add("Tint", ColorPicker("Color"));
    Show({height, area, angles, color, add("Range", zavvo::Editor(ZPropertyGUI::TwoSliders, "Range")),
          &AddWidget<PropertyBackgroundColor>(Node::Create("Rows"))});
    const Json before = SavedGame();
    const int steps = UndoSteps();

    ui.Drag(ui.PointOf("SetHeight/track"), ui.PointOf("SetHeight/track", {0.999, 0.5}));
    Enter("Area/xMax/field", "11");
    ui.ClickAt(ui.PointOf("Angles/to/dial", {0.1, 0.5}));
    ui.ClickAt(ui.PointOf("Tint/hue", {0.6, 0.5}));
    ui.Shot("event-widgets");
    EXPECT_EQ(height->GetValue(), Value(100.f));
    // The field edits the right edge but the rectangle keeps a width: 11 - 1 = 10.
    EXPECT_EQ(area->GetValue(), Value(Rect{1, 2, 10, 4}));
    // The click at the left of the second dial means 180, and the first angle keeps its 90.
    EXPECT_EQ(angles->GetValue(), Value(Vec2(90, 180)));
    EXPECT_NE(color->GetValue(), Value(Color::White()));
    EXPECT_EQ(SavedGame(), before);
    EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(PropertyWidgets, ABindingCopiesChangesAndTheSourceWins) {
    ZBaseBehavior& base = cat.BaseBehavior();
    auto& field = AddWidget<PropertyInputField>(Node::Create("Rows"));
    auto& binding = Node::Create("Binding").AddComponent<PropertyBinding>();
    binding.DataTarget = {&field, "text"};
    // The source has no such member, so Bind leaves the binding unbound.
    binding.DataSource = {&base, "Nothing"};
    binding.Bind();
    EXPECT_FALSE(binding.IsBound());

    binding.DataSource.MemberName = "Rotation";
    binding.FormatString = "{0:0.0}";
    binding.Bind();
    field.SetText("5");
    Step();
    // The binding is still one way, so the typed 5 stays in the field until TwoWay is set.
    EXPECT_EQ(base.Rotation(), 0);
    binding.TwoWay = true;
    Step();
    EXPECT_EQ(base.Rotation(), 5);
    // Both sides change before the next frame: the source's 12.26 beats the typed 7 and is shown
    // with one decimal.
    field.SetText("7");
    base.SetRotation(12.26f);
    Step();
    EXPECT_EQ(field.Text(), "12.3");

    // The brace is never closed, so the value appears unformatted and the binding switches itself
    // off.
    binding.FormatString = "{0";
    binding.Refresh();
    EXPECT_EQ(field.Text(), "12.26");
    EXPECT_FALSE(binding.Enabled());
}

} // namespace
} // namespace zavvo
