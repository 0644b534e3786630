#pragma once
// The small verse scroll beside the chain: unrolls to show a passage's book
// and reference while a mystery is announced, rolls up otherwise, and
// wiggles when touched. The panel's view goes when this object goes.
#include <optional>

#include "content/scripture.hpp"
#include "engine/runtime/runtime.hpp"

namespace terco {

using content::LeituraMisterio;

inline constexpr const char* versiculoBaseImage = "assets/pergaminhoVersiculoBase.png";
inline constexpr const char* versiculoMaskImage = "assets/pergaminhoVersiculoMask.png";
inline constexpr const char* versiculoTopImage = "assets/pergaminhoVersiculoTop.png";

class controleVersiculo {
public:
    explicit controleVersiculo(engine::Runtime& runtime);
    ~controleVersiculo();
    controleVersiculo(const controleVersiculo&) = delete;
    controleVersiculo& operator=(const controleVersiculo&) = delete;

    // The rolled-up panel, inserted into `parent`; the caller positions it
    // and listens for touches on it. A second create replaces the first.
    engine::Group& create(engine::Group& parent);
    // A passage unrolls the panel on its reference; nothing rolls it up.
    void show(const std::optional<LeituraMisterio>& passage);
    // The wiggle: to 45 degrees and back to 0.
    void effect();
    void remove();

    const std::optional<LeituraMisterio>& objLeitura() const { return objLeitura_; }
    bool expand() const { return expand_; }
    engine::Group* root() const { return root_.get(); }
    engine::Group* message() const { return message_.get(); }
    engine::TextObject* bookText() const { return book_.get(); }
    engine::TextObject* referenceText() const { return reference_.get(); }
    double rolledUpMaskY() const { return rolledUp_; }

private:
    void moveMask(double to);

    engine::Runtime& runtime_;
    engine::Ref<engine::Group> root_, message_;
    engine::Ref<engine::TextObject> book_, reference_;
    double rolledUp_ = 0;
    std::optional<LeituraMisterio> objLeitura_;
    bool expand_ = false;
    engine::TransitionId maskMove_;
};

}  // namespace terco
