# Install rules: the program directory with torvex, torvex-cli and TEX_.INC.
