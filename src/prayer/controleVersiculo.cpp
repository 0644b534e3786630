/*
 * Builds a small scroll whose unrolling is an illusion: the picture and texts stay still while a
 * mask slides over them. create builds the group and starts it rolled up, show fills in the texts
 * and moves the mask, and remove takes the view down. The handles are checked before use, so calls
 * without a view leave the display alone.
 */
#include "prayer/controleVersiculo.hpp"

#include "prayer/pergaminhoTexto.hpp"
#include "ui/wiggle.hpp"

namespace terco {

namespace {

using engine::motion;

constexpr double rollMs = 500;

engine::TextObject* addText(engine::Display& display, engine::Group& group, double size, double y,
                            engine::Color color) {
    engine::TextOptions options;
    options.font = "systemBold";
    options.fontSize = size;
    options.align = engine::TextAlign::center;
    options.color = color;
    engine::TextObject* text = display.newText(group, options);
    text->y = y;
    return text;
}

}  // namespace

controleVersiculo::controleVersiculo(engine::Runtime& runtime) : runtime_(runtime) {}

controleVersiculo::~controleVersiculo() { remove(); }

engine::Group& controleVersiculo::create(engine::Group& parent) {
    remove();
    engine::Display& display = runtime_.display();
    engine::Group* root = display.newGroup(parent);
    root_ = root;
    engine::Group* message = display.newGroup(*root);
    message_ = message;
    engine::ImageObject* base = display.newImage(*message, versiculoBaseImage, 0, -5);
    if (auto window = runtime_.assets().mask(versiculoMaskImage)) message->setMask(*window);
    // One full picture height up is the rolled-up place, and 0 the open one. With a base 200 high
    // the mask starts at -200.
    rolledUp_ = -base->height();
    message->maskY = rolledUp_;
    // Goes into the root, not the masked message, so the top stays visible while the rest is
    // rolled up.
    display.newImage(*root, versiculoTopImage, 0, -base->height() / 2);
    book_ = addText(display, *message, 50, -30, {0, 0, 0, 1});
    reference_ = addText(display, *message, 35, 15, {154 / 255.0, 0, 0, 1});
    // Forgets any earlier passage, so show has to come after create to have an effect.
    objLeitura_.reset();
    expand_ = false;
    return *root;
}

void controleVersiculo::show(const std::optional<LeituraMisterio>& passage) {
    objLeitura_ = passage;
    expand_ = passage.has_value();
    if (passage) {
        if (engine::TextObject* book = book_.get()) book->setText(passage->livro);
        if (engine::TextObject* reference = reference_.get()) reference->setText(referenciaLeitura(*passage));
    }
    // Without a passage the old texts are left in place and roll out of sight with the paper.
    moveMask(passage ? 0 : rolledUp_);
}

void controleVersiculo::moveMask(double to) {
    engine::Group* message = message_.get();
    if (!message) return;
    engine::Transitions& transitions = runtime_.transitions();
    // A roll still under way would otherwise go on driving maskY against the new one; the new roll
    // starts from wherever the mask is now.
    transitions.cancel(maskMove_);
    maskMove_ = transitions.to(message, motion({{engine::Property::maskY, to}}, rollMs, 0, engine::easing::inBounce));
}

void controleVersiculo::effect() {
    if (engine::Group* root = root_.get()) wiggle(runtime_.transitions(), *root);
}

// Can be called repeatedly, since the handles are empty after the first time. objLeitura_ is kept
// until the next create.
void controleVersiculo::remove() {
    if (engine::Group* root = root_.get()) root->removeSelf();
    root_.reset();
    message_.reset();
    book_.reset();
    reference_.reset();
    expand_ = false;
}

}  // namespace terco
