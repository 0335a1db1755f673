# Installation layout.
