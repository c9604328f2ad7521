// Placeholder until this folder's first unit lands.
