# shellcheck shell=bash
# Sourced by the checks that compare a screenshot with a picture of the design
# (the package check, the Windows check). layout_difference A B prints how far
# A's layout is from B's, in per cent: both are cut to ink (whatever is not the
# green background) and reduced to blocks of 8x8 pixels, each the share of its
# pixels that is ink; the measure is the share of blocks whose ink differs by
# more than a quarter. Edges drawn with other anti-aliasing (another FreeType,
# another font engine) move a block's ink by a few per cent; a caption that
# wraps or moves empties some blocks and fills others. Measured on the start
# screen: 3 of 12,288 blocks (0.02 %) differ under Wine; with hinted fonts, when
# "Про програму" wraps and is clipped and a definition breaks elsewhere, 152
# (1.2 %), 25 of them from the wrapped caption alone. layout_matches A B
# succeeds when the difference is at most layout_limit.

layout_limit=0.1

layout_difference() {
    local scratch i blocks differ
    scratch="$(mktemp -d)" || return 1
    for i in 1 2; do
        if ! convert "${@:i:1}" -fuzz 30% -fill white -opaque '#00FF00' -fill black +opaque white \
            -colorspace Gray -scale 12.5% "$scratch/layout-$i.png"; then
            rm -rf "$scratch"
            echo "cannot read ${*:i:1}" >&2
            return 1
        fi
    done
    differ="$(compare -metric AE -fuzz 25% "$scratch/layout-1.png" "$scratch/layout-2.png" null: 2>&1 || true)"
    blocks="$(identify -format '%[fx:w*h]' "$scratch/layout-2.png")"
    rm -rf "$scratch"
    if ! [[ "$differ" =~ ^[0-9]+$ ]]; then
        echo "cannot compare $1 with $2: $differ" >&2
        return 1
    fi
    awk -v d="$differ" -v n="$blocks" 'BEGIN { printf "%.3f", 100 * d / n }'
}

layout_matches() {
    local diff
    diff="$(layout_difference "$1" "$2")" || return 1
    awk -v d="$diff" -v l="$layout_limit" 'BEGIN { exit !(d <= l) }'
}
