// TORVEX_WIDE_LOOP: a function whose loop runs over arrays of doubles, built twice: for
// processors with AVX2, four doubles an instruction, and for every other, two.
#pragma once

// The processor picks the build when the program starts. Both give the same values: neither
// fuses a multiply with an add (-ffp-contract=off) and AVX2 alone brings no fused instruction.
#define TORVEX_WIDE_LOOP __attribute__((target_clones("avx2", "default")))
