"""Every picture this generator makes, with its size.

Sizes are in pixels, 1 pixel = 1 content unit: the app draws images at
their own size. Each module's docstring explains how its sizes follow from
the physics shapes and placements of the prayer scenes; in short:
- beads 64 x 64 frames (sphere radius 27 inside the body's radius 32),
- links 24 long (14 and 6 wide), which closes the loop at the medal and
  keeps it inside the 1080 width,
- crucifixes 360 x 510 around the crucifix polygons, medal 100 x 100
  around its triangle, message board 940 x 690 around its outline,
- parchment paper 1040 x 1700 (900-wide text at x 70), rollers 1100 x 140.
"""
from . import beads, chain, controls, cross_emblems, crucifix, decor, mysteries, parchment, rosaries, toys
from .picture import Picture, sheet

# Chaplet kinds as the file names spell them: rosary of Our Lady, Divine
# Mercy, Little Crown, Liberation.
KINDS = [("nsa", ""), ("msr", "_msr"), ("cns", "_cns"), ("lib", "_lib")]


def pictures():
    return (chain_pictures() + crucifix_pictures() + control_pictures() + parchment_pictures()
            + scene_pictures())


def chain_pictures():
    return [
        sheet("assets/contas.png", beads.FRAME, beads.FRAME, beads.COLUMNS, beads.frames),
        Picture("assets/contaAtual.png", beads.MARK, beads.MARK, beads.current_mark),
        Picture("assets/corrente1.png", chain.LINK_FACE_WIDTH, chain.LINK_LENGTH, chain.link_face),
        Picture("assets/corrente2.png", chain.LINK_EDGE_WIDTH, chain.LINK_LENGTH, chain.link_edge),
        Picture("assets/salve.png", chain.MEDAL, chain.MEDAL, chain.medal),
        Picture("assets/message.png", chain.BOARD_W, chain.BOARD_H, chain.message_board),
        Picture("assets/base.png", chain.FLOOR_W, chain.FLOOR_H, chain.floor),
        Picture("assets/baseLR.png", chain.WALL_W, chain.WALL_H, chain.wall),
        Picture("assets/botton_rose.png", toys.SIZE, toys.SIZE, toys.rose),
        Picture("assets/botton_coroa.png", toys.SIZE, toys.SIZE, toys.crown),
    ]


def crucifix_pictures():
    out = [Picture(f"assets/crucifixo{suffix}.png", crucifix.WIDTH, crucifix.HEIGHT,
                   lambda v=kind: crucifix.crucifix_body(v)) for kind, suffix in KINDS]
    glow = cross_emblems.GLOW_SIZE
    out.append(Picture("assets/cruzBrilho.png", glow, glow, cross_emblems.glow_body))
    for name, (w, h) in cross_emblems.EMBLEM_SIZES.items():
        out.append(Picture(f"assets/{name}.png", w, h, cross_emblems.EMBLEMS[name]))
    return out


def control_pictures():
    k = controls
    return [
        Picture("assets/fixPoint.png", k.STEP, k.STEP, lambda: k.step_button(False)),
        Picture("assets/fixPoint_on.png", k.STEP, k.STEP, lambda: k.step_button(True)),
        Picture("assets/touch.png", k.TOUCH, k.TOUCH, k.touch_hint),
        Picture("assets/iconMediaPlay.png", k.ICON, k.ICON, lambda: k.media_icon("play")),
        Picture("assets/iconMediaPause.png", k.ICON, k.ICON, lambda: k.media_icon("pause")),
        Picture("assets/btnVoltar_off.png", k.BACK, k.BACK, lambda: k.back_button(False)),
        Picture("assets/btnVoltar_on.png", k.BACK, k.BACK, lambda: k.back_button(True)),
        Picture("assets/baseNextPrior.png", k.PANEL_W, k.PANEL_H, k.panel_base),
        Picture("assets/baseNextPrior_mask.png", k.PANEL_W + 8, k.PANEL_H + 8, k.panel_mask),
        Picture("assets/btnNextPrior.png", k.HANDLE_W, k.HANDLE_H, k.panel_handle),
        Picture("assets/btnNext_off.png", k.BUTTON_W, k.BUTTON_H, lambda: k.arrow_button("next", False)),
        Picture("assets/btnNext_on.png", k.BUTTON_W, k.BUTTON_H, lambda: k.arrow_button("next", True)),
        Picture("assets/btnPrior_off.png", k.BUTTON_W, k.BUTTON_H, lambda: k.arrow_button("prior", False)),
        Picture("assets/btnPrior_on.png", k.BUTTON_W, k.BUTTON_H, lambda: k.arrow_button("prior", True)),
    ]


def parchment_pictures():
    p = parchment
    return [
        Picture("assets/pergaminhoBase.png", p.PAPER_W, p.PAPER_H, p.paper),
        Picture("assets/pergaminhoTopo.png", p.ROLLER_W, p.ROLLER_H, p.top_roller),
        Picture("assets/pergaminhoBottom.png", p.ROLLER_W, p.ROLLER_H, p.bottom_roller),
        Picture("assets/pergaminhoEngrena.png", p.TEXTURE_W, p.TEXTURE_H, p.roller_texture),
        Picture("assets/pergaminhoEngrenaMask.png", p.TEXTURE_W + 8, p.TEXTURE_WINDOW_H + 8,
                lambda: p.mask(p.TEXTURE_W, p.TEXTURE_WINDOW_H)),
        Picture("assets/pergaminhoMask.png", p.PAPER_W + 8, p.PAPER_H + 8, lambda: p.mask(p.PAPER_W, p.PAPER_H)),
        Picture("assets/pergaminhoVersiculoBase.png", p.VERSE_W, p.VERSE_H, p.verse_base),
        Picture("assets/pergaminhoVersiculoTop.png", p.VERSE_TOP_W, p.VERSE_TOP_H, p.verse_top),
        Picture("assets/pergaminhoVersiculoMask.png", p.VERSE_W + 8, p.VERSE_H + 8,
                lambda: p.mask(p.VERSE_W, p.VERSE_H)),
    ]


def scene_pictures():
    out = [Picture(f"assets/background_{kind}.png", decor.BG_W, decor.BG_H, lambda k=kind: decor.background(k),
                   bleed=decor.BG_BLEED)
           for kind, _ in KINDS]
    out += [Picture(f"assets/terco{suffix}.png", rosaries.WIDTH, rosaries.HEIGHT,
                    lambda k=kind: rosaries.picture_body(k)) for kind, suffix in KINDS]
    out += [
        Picture("assets/tile01.png", decor.TILE, decor.TILE, decor.tile),
        Picture("assets/flores_topo.png", decor.GARLAND_W, decor.GARLAND_H, decor.garland),
        mysteries.picture(),
    ]
    return out
