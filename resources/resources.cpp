// Anchor for the compiled-in resources; the resource objects are linked into
// every target that uses this library.
